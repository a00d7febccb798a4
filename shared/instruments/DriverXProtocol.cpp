/*
 * Packs single-port transfers into the byte layout that DriverX uses and unpacks the results.
 * Words are stored low byte first whatever the host's order, so 0x00030004 becomes 04 00 03 00.
 * BuildTransferRequest fills a request; once it has been served, FinishTransfer hands the read
 * values out and empties it.
 */
#include "shared/instruments/DriverXProtocol.h"

namespace lab {

// The offset is not checked: the caller must leave four bytes from it within the span.
uint32_t GetWord(std::span<const uint8_t> bytes, size_t offset) {
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
           uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24;
}

void PutWord(std::span<uint8_t> bytes, size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[offset + i] = uint8_t(value >> (8 * i));
}

TransferRequest BuildTransferRequest(uint32_t operation, uint32_t portOffset, uint8_t data) {
    TransferRequest request{};
    PutWord(request, driverx::VERSION, 0x00030004);
    PutWord(request, driverx::SLOT_COUNT, 1);
    PutWord(request, driverx::ENTRY_COUNT, 1);
    const size_t entry = DRIVERX_HEADER_SIZE;
    PutWord(request, entry + driverx::OPERATION, operation);
    PutWord(request, entry + driverx::PORT_OFFSET, portOffset);
    if (operation == DRIVERX_WRITE_BYTE) PutWord(request, entry + driverx::DATA, data);
    return request;
}

void FinishTransfer(std::span<uint8_t> request, std::span<uint32_t* const> targets) {
    const uint32_t filled = GetWord(request, driverx::ENTRY_COUNT);
    const uint32_t slots = GetWord(request, driverx::SLOT_COUNT);
    // Both counts come from the buffer, so the smaller one and the buffer's size bound the walk.
    for (uint32_t i = 0; i < filled && i < slots; ++i) {
        const size_t entry = DRIVERX_HEADER_SIZE + i * DRIVERX_ENTRY_SIZE;
        if (entry + DRIVERX_ENTRY_SIZE > request.size()) break;
        const uint32_t op = GetWord(request, entry + driverx::OPERATION);
        const uint32_t address = GetWord(request, entry + driverx::ADDRESS);
        const bool read =
            op == DRIVERX_READ_BYTE || op == DRIVERX_READ_WORD || op == DRIVERX_READ_DWORD;
        // Addresses count from 1: address 1 stores into targets[0], while 0 asks for no copy.
        if (read && address != 0 && address <= targets.size())
            *targets[address - 1] = GetWord(request, entry + driverx::DATA);
    }
    PutWord(request, driverx::ENTRY_COUNT, 0);
}

}  // namespace lab
