#pragma once

// Whole writes to a file descriptor: the system may write less than asked, or be interrupted by
// a signal; these carry on until every byte is written. A write that makes no progress fails
// with errno ENOSPC, as a full disk would say.

#include <sys/types.h>

#include <cstdint>
#include <span>

namespace lab {

// From the descriptor's current offset.
bool WriteAll(int fd, std::span<const uint8_t> bytes);
// From offset, leaving the descriptor's own offset alone.
bool WriteAllAt(int fd, std::span<const uint8_t> bytes, off_t offset);

}  // namespace lab
