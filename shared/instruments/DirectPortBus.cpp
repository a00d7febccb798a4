/*
 * Issues port instructions on x86 and acts as an empty bus elsewhere. Acquire must succeed before
 * In or Out, because port instructions fault in a process without permission.
 */
#include "shared/instruments/DirectPortBus.h"

#include "shared/instruments/C832Protocol.h"
#include "shared/instruments/EurosmartProtocol.h"

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define LAB_HAS_PORT_IO 1
#endif

namespace lab {

#ifdef LAB_HAS_PORT_IO
bool DirectPortBus::Acquire() {
    return ioperm(EUROSMART_PORT_BASE, EUROSMART_PORT_COUNT, 1) == 0 &&
           ioperm(C832_PORT_BASE, C832_PORT_COUNT, 1) == 0;
}
uint8_t DirectPortBus::In(uint16_t port) {
    return inb(port);
}
void DirectPortBus::Out(uint16_t port, uint8_t value) {
    // outb takes the value first, the reverse of Out.
    outb(value, port);
}
#else
bool DirectPortBus::Acquire() {
    return false;
}
uint8_t DirectPortBus::In(uint16_t) {
    return 0xFF;
}
void DirectPortBus::Out(uint16_t, uint8_t) {}
#endif

}  // namespace lab
