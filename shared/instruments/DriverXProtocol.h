#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace lab {

// Control codes of the DriverX device (device type 0x22, buffered, write access).
inline constexpr uint32_t DRIVERX_IOCTL_TRANSFER = 0x00228120;
inline constexpr uint32_t DRIVERX_IOCTL_OPEN_BY_NAME = 0x00228198;

// Entry operations.
inline constexpr uint32_t DRIVERX_READ_BYTE = 0x81;
inline constexpr uint32_t DRIVERX_READ_WORD = 0x82;
inline constexpr uint32_t DRIVERX_READ_DWORD = 0x84;
inline constexpr uint32_t DRIVERX_WRITE_BYTE = 0xC1;

// Layout of a transfer request: a 48-byte header, 32-byte entries, then a data area.
inline constexpr size_t DRIVERX_HEADER_SIZE = 48;
inline constexpr size_t DRIVERX_ENTRY_SIZE = 32;
inline constexpr size_t DRIVERX_SINGLE_REQUEST_SIZE = DRIVERX_HEADER_SIZE + DRIVERX_ENTRY_SIZE;

namespace driverx {
inline constexpr size_t DEVICE_ID = 0;
inline constexpr size_t VERSION = 4;
inline constexpr size_t ENTRY_COUNT = 12;
inline constexpr size_t SLOT_COUNT = 16;
inline constexpr size_t SEND_FLAG = 20;
inline constexpr size_t DATA_SIZE = 32;
inline constexpr size_t DATA_SIZE_AGAIN = 36;
// Within an entry.
inline constexpr size_t OPERATION = 0;
inline constexpr size_t PORT_OFFSET = 4;
inline constexpr size_t DATA = 8;
inline constexpr size_t ADDRESS = 12;
}  // namespace driverx

using TransferRequest = std::array<uint8_t, DRIVERX_SINGLE_REQUEST_SIZE>;

uint32_t GetWord(std::span<const uint8_t> bytes, size_t offset);
void PutWord(std::span<uint8_t> bytes, size_t offset, uint32_t value);

// A single-entry request as the client builds it before sending: all zero, the version word,
// one slot and one filled entry. The device id and the send flag are added at sending.
TransferRequest BuildTransferRequest(uint32_t operation, uint32_t portOffset, uint8_t data);

// After a successful call: copies the data word of every filled read entry whose address field
// is not 0 to targets[address - 1] (addresses beyond the targets are ignored), then marks the
// request as holding no entry.
void FinishTransfer(std::span<uint8_t> request, std::span<uint32_t* const> targets);

}  // namespace lab
