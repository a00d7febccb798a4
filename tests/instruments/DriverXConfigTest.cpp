/*
 * Checks the DriverX settings kept in the registry and the connection built on them. The first
 * tests cover reading and rewriting a device key and the text form of the store; the later ones
 * follow ConnectDevice, which refreshes the key, opens the device and returns a connection for
 * port access. In the device tests the store is shared by the driver and the transport, so what
 * the refresh writes is what the driver then reads. A card bus goes round all of this.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "shared/core/FileIO.h"
#include "shared/instruments/CardTransport.h"
#include "shared/instruments/ConnectDevice.h"
#include "shared/instruments/DriverXConfig.h"
#include "shared/instruments/DriverXDriver.h"
#include "shared/instruments/PortDriver.h"
#include "shared/instruments/RegistryStore.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int NT = lab::DriverXDriver::PLATFORM_WIN32_NT;
const std::string SERVICE = "System\\CurrentControlSet\\Services\\DriverX";
const std::string DEVICE = SERVICE + "\\Parameters\\eurosmart";

using Values = std::map<std::string, uint32_t>;

// Collects the listed values that exist under the key, so a value missing from the store is
// missing from the map too. That lets a comparison catch deleted values as well as changed ones; a
// value name outside this list would go unnoticed.
Values ValuesOf(const lab::RegistryStore& store, const std::string& key) {
    Values values;
    for (const char* name :
         {"InterfaceType", "BusNumber",       "VendorID",   "DeviceID", "PortBase",
          "PortCount",     "InterruptLevel",  "IsrOp",      "IsrData",  "IsrOffset",
          "Dynamic",       "IgnoreConflicts", "MemBase",    "MemCount", "IsrIdOp",
          "IsrIdMask",     "IsrIdOffset",     "IsrIdValue", "MemoryIo", "DmaBufSize"})
        if (const auto v = store.Query(key, name)) values[name] = *v;
    return values;
}

// What connecting a card does to its device key.
Values Rewrite(const Values& before) {
    lab::RegistryStore store;
    // The service key has to exist first: without it the configuration can be neither read nor
    // written.
    store.CreateKey(SERVICE);
    store.CreateKey(SERVICE + "\\Parameters");
    store.CreateKey(DEVICE);
    for (const auto& [name, value] : before) store.Set(DEVICE, name, value);
    lab::RefreshDeviceConfig(store, NT, "eurosmart");
    return ValuesOf(store, DEVICE);
}

TEST(DriverXConfig, InitConfigSetsRecordSizeAndIsaBus) {
    lab::DriverXConfig config;
    // A value other than the default shows that InitConfig clears old contents and does not merely
    // fill in the size and the bus type.
    config.portBase = 5;
    lab::InitConfig(config);
    EXPECT_EQ(config.recordSize, 96u);
    EXPECT_EQ(config.interfaceType, 1u);
    EXPECT_EQ(config.portBase, 0u);
    static_assert(sizeof(lab::DriverXConfig) == 96);
}

TEST(DriverXConfig, ConnectingRewritesTheDeviceKey) {
    struct Case {
        const char* what;
        Values before;
        Values after;
    };
    // The rewrite normalises the key instead of copying it. Values that depend on each other stay
    // or go together: a base of 0x330 without a count is removed, and an ISR operation of 2
    // without data gains IsrData 0. Flags with any nonzero value become 1, as Dynamic 7 does.
    // DmaBufSize is added as 0 when absent, and IgnoreConflicts is set to 1 except for interface
    // type 5.
    const Case cases[] = {
        {"port range kept, flag and DMA size added",
         {{"PortBase", 0x330}, {"PortCount", 0x12}},
         {{"PortBase", 0x330}, {"PortCount", 0x12}, {"IgnoreConflicts", 1}, {"DmaBufSize", 0}}},
        {"port base without count loses both",
         {{"PortBase", 0x330}},
         {{"IgnoreConflicts", 1}, {"DmaBufSize", 0}}},
        {"ISR operation 0 loses its offset and data",
         {{"IsrOp", 0}, {"IsrOffset", 4}, {"IsrData", 9}},
         {{"IgnoreConflicts", 1}, {"DmaBufSize", 0}}},
        {"ISR operation kept with its offset and data",
         {{"IsrOp", 2}, {"IsrOffset", 4}},
         {{"IsrOp", 2},
          {"IsrOffset", 4},
          {"IsrData", 0},
          {"IgnoreConflicts", 1},
          {"DmaBufSize", 0}}},
        {"ISA interface type is not written, nor the bus number",
         {{"InterfaceType", 1}, {"BusNumber", 3}},
         {{"IgnoreConflicts", 1}, {"DmaBufSize", 0}}},
        {"other interface type keeps its bus number",
         {{"InterfaceType", 2}, {"BusNumber", 3}},
         {{"InterfaceType", 2}, {"BusNumber", 3}, {"IgnoreConflicts", 1}, {"DmaBufSize", 0}}},
        {"PCI keeps vendor and device, has no flag",
         {{"InterfaceType", 5}, {"VendorID", 0x10B5}, {"DeviceID", 0x9050}, {"BusNumber", 1}},
         {{"InterfaceType", 5}, {"VendorID", 0x10B5}, {"DeviceID", 0x9050}, {"DmaBufSize", 0}}},
        {"flags written as 1, DMA size kept",
         {{"Dynamic", 7},
          {"MemoryIo", 3},
          {"DmaBufSize", 4096},
          {"IgnoreConflicts", 0},
          {"InterruptLevel", 5}},
         {{"Dynamic", 1},
          {"MemoryIo", 1},
          {"DmaBufSize", 4096},
          {"IgnoreConflicts", 1},
          {"InterruptLevel", 5}}},
    };
    // Whole maps are compared, so a value left behind fails a case just as a wrong one does.
    for (const Case& c : cases) EXPECT_EQ(Rewrite(c.before), c.after) << c.what;
}

TEST(DriverXConfig, MissingKeysOrStoreAreReported) {
    lab::DriverXConfig config;
    lab::InitConfig(config);
    lab::RegistryStore empty;
    // With no service key both directions fail, and WriteConfig does not create that key.
    EXPECT_FALSE(lab::ReadConfig(empty, NT, "eurosmart", config));
    EXPECT_FALSE(lab::WriteConfig(empty, NT, "eurosmart", config));
    empty.CreateKey(SERVICE);
    EXPECT_FALSE(lab::ReadConfig(empty, NT, "eurosmart", config));  // no device key
    EXPECT_TRUE(lab::WriteConfig(empty, NT, "eurosmart", config));  // creates it
    EXPECT_TRUE(empty.HasKey(DEVICE));

    // This store is tied to a file that does not exist. WriteConfig fails here as well, so it does
    // not start a new file.
    lab::RegistryStore missingFile(labtest::TempDir() + "/absent.reg");
    EXPECT_FALSE(lab::ReadConfig(missingFile, NT, "eurosmart", config));
    EXPECT_FALSE(lab::WriteConfig(missingFile, NT, "eurosmart", config));
}

TEST(DriverXConfig, Win9xDeviceKeyHasNoParametersLevel) {
    // Here the device name follows DriverX directly, under the additional VxD level.
    EXPECT_EQ(lab::DriverXDeviceKey(lab::DriverXDriver::PLATFORM_WIN32_WINDOWS, "c832"),
              "System\\CurrentControlSet\\Services\\VxD\\DriverX\\c832");
    EXPECT_EQ(lab::DriverXDeviceKey(NT, "c832"),
              "System\\CurrentControlSet\\Services\\DriverX\\Parameters\\c832");
}

TEST(RegistryStore, FileRoundTripAndMalformedText) {
    const std::string path = labtest::TempDir() + "/driverx.reg";
    const std::string text = "Windows Registry Editor Version 5.00\n\n[" + DEVICE +
                             "]\n\"PortBase\"=dword:00000330\n\"PortCount\"=dword:00000012\n";
    // The writer takes bytes, so the text is passed as a view of its characters, without the
    // terminating zero.
    ASSERT_TRUE(lab::WriteFileAtomically(
        path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    lab::RegistryStore store(path);
    ASSERT_TRUE(store.Load());
    // Key and value names are found whatever their case, as in the Windows registry.
    EXPECT_EQ(store.Query("system\\currentcontrolset\\services\\driverx\\parameters\\EUROSMART",
                          "portbase"),
              0x330u);
    // Set changes the store in memory and Flush writes the file; a second store on the same path
    // proves that the change reached the disk and that PortCount survived the rewriting.
    store.Set(DEVICE, "IgnoreConflicts", 1);
    ASSERT_TRUE(store.Flush());
    lab::RegistryStore again(path);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Query(DEVICE, "IgnoreConflicts"), 1u);
    EXPECT_EQ(again.Query(DEVICE, "PortCount"), 0x12u);

    // In order: a value before any key, a name without quotes, nine hexadecimal digits where a
    // dword holds eight, digits that are not hexadecimal, and a key whose bracket is not closed.
    for (const char* bad : {"\"PortBase\"=dword:1\n", "[k]\nPortBase=1\n",
                            "[k]\n\"A\"=dword:123456789\n", "[k]\n\"A\"=dword:xyz\n", "[\n"})
        EXPECT_FALSE(again.SetText(bad)) << bad;
    // Rejected text must leave the earlier contents in place, so a bad file cannot half replace a
    // good configuration.
    EXPECT_EQ(again.Query(DEVICE, "PortBase"), 0x330u);
}

TEST(ConnectDevice, RefreshesTheRegistryAndConnects) {
    lab::RegistryStore registry;
    registry.CreateKey(SERVICE);
    registry.CreateKey(DEVICE);
    registry.Set(DEVICE, "PortBase", 0x330);
    registry.Set(DEVICE, "PortCount", 0x12);
    labtest::RecordingBus bus;
    lab::PortDriver driver(registry, bus);
    lab::CardTransport transport{{lab::BusKind::Device, nullptr, &driver, &registry}};
    std::vector<std::string> messages;
    // The sink refers to the local vector, which therefore has to outlive the transport's use of
    // it.
    transport.messages = [&](const std::string& m) { messages.push_back(m); };

    // Only the address matters: it serves as the owner recorded in the client.
    const int card = 0;
    const lab::DeviceConnection connection =
        lab::ConnectDevice("eurosmart", 0x330, "message", transport, &card);
    EXPECT_TRUE(connection.connected);
    EXPECT_TRUE(connection.throughDriver);
    ASSERT_TRUE(connection.driverBus);
    // bus is a plain pointer to the object held by driverBus, so it is usable only as long as the
    // connection keeps that object.
    EXPECT_EQ(connection.bus, connection.driverBus.get());
    EXPECT_EQ(connection.driverBus->Client().Owner(), &card);
    EXPECT_TRUE(messages.empty());
    // This value was not set above; its presence shows that connecting rewrote the device key,
    // while the port range was kept.
    EXPECT_EQ(registry.Query(DEVICE, "IgnoreConflicts"), 1u);
    EXPECT_EQ(registry.Query(DEVICE, "PortBase"), 0x330u);
    // The caller gives the absolute port 0x341. The driver works with offsets, here 0x11 from base
    // 0x330, and the write still has to end at 0x341 on the bus.
    lab::CardOutPort(connection, 0x341, 3);
    EXPECT_EQ(bus.Written(0x341), std::vector<uint8_t>{3});
}

TEST(ConnectDevice, UnopenableDeviceShowsTheCardMessage) {
    // The store is empty, so the driver finds no device to open.
    lab::RegistryStore registry;
    labtest::RecordingBus bus;
    lab::PortDriver driver(registry, bus);
    lab::CardTransport transport{{lab::BusKind::Device, nullptr, &driver, &registry}};
    std::vector<std::string> messages;
    transport.messages = [&](const std::string& m) { messages.push_back(m); };

    const lab::DeviceConnection connection =
        lab::ConnectDevice("c832", 0x210, "message c832", transport);
    EXPECT_FALSE(connection.connected);
    EXPECT_FALSE(connection.bus);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("message c832\n\nPériphérique : c832", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("--simulate"), std::string::npos) << messages[0];
    // Port access through a failed connection reads 0 and does not touch the bus, so a caller need
    // not test the connection before each access.
    EXPECT_EQ(lab::CardInPort(connection, 0x211), 0);
    EXPECT_TRUE(bus.log.empty());
}

TEST(ConnectDevice, ACardBusNeedsNoDevice) {
    labtest::RecordingBus bus;
    // With a card bus the driver and the store can be null, because neither is consulted.
    lab::CardTransport transport{{lab::BusKind::Sim, &bus, nullptr, nullptr}};
    const lab::DeviceConnection connection = lab::ConnectDevice("c832", 0x210, "unused", transport);
    EXPECT_TRUE(connection.connected);
    EXPECT_FALSE(connection.throughDriver);
    EXPECT_EQ(connection.bus, &bus);
    EXPECT_FALSE(transport.ports.Direct());
    lab::CardOutPort(connection, 0x212, 9);
    EXPECT_EQ(bus.Written(0x212), std::vector<uint8_t>{9});
}

TEST(ConnectDevice, MessageListsTheConnectionParameters) {
    // The port numbers are shown in upper-case hexadecimal, prefix included, so 0x12 appears as
    // 0X12.
    EXPECT_EQ(lab::DriverXConnectionMessage("eurosmart", 0x330, 0x12),
              "Erreur de connexion à DriverX !\n\nParamètres de connexion:\nDevice: "
              "eurosmart\nBus Type: ISA\nUses port range\nPort Base: 0X330\nPort Count: "
              "0X12\nIgnore ressource conflicts");
}

}  // namespace
