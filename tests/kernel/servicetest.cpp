/*
 * Checks reference counting, casting between interfaces, and the registration of service objects.
 * Small services are put together from two test interfaces, and one that refuses each query with a
 * chosen status drives the error paths. A cast either answers an empty pointer or throws an
 * exception whose code and text come from that status.
 */
#include "platform/kernel/exception.h"
#include "platform/kernel/serviceobject.h"
#include "tests/support/testing.h"

namespace kyt {
namespace {

// The base is virtual so that an object with several such interfaces can hold it just once.
struct IPartInterface : virtual NVKIServiceInterface {
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVPart";
};
struct ICommandInterface : virtual NVKIServiceInterface {
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IURCommand";
};
using IPart = NVKSmartPointer<IPartInterface>;
using ICommand = NVKSmartPointer<ICommandInterface>;

constexpr char commandName[] = "Command";
using Command = NVKServiceObjectImpl1<ICommandInterface, commandName>;
using PartCommand = NVKExtends<Command, IPartInterface>;

struct Refusing : NVKServiceObject {
    explicit Refusing(std::int32_t answer) : status(answer) {}
    // The output pointer stays untouched, so the status alone decides how a cast fails.
    std::int32_t getInterface(const NVKUUID&, void*&) override { return status; }
    std::int32_t status;
};

TEST(Service, AllViewsShareOneIdentityAndOneCount) {
    const auto object = makeService<PartCommand>();
    const NVKIService service = object;
    {
        const IPart part(service);
        const auto command = quietCast<ICommand>(part);
        // The four references are object, service, part and command. Leaving the block drops the
        // last two.
        EXPECT_EQ(object->referenceCount(), 4);
        EXPECT_TRUE(part == command);
        EXPECT_EQ(command->getImplName(), "Command");
    }
    EXPECT_EQ(object->referenceCount(), 2);

    const auto later = makeService<Command>();
    EXPECT_GT(later.instanceId(), object.instanceId());
    EXPECT_FALSE(later == object);
    EXPECT_FALSE(quietCast<IPart>(later));
    EXPECT_FALSE(IPart(NVKIService()));
    EXPECT_EQ(typeIdOf<ICommandInterface>().id, (NVKUUID{0x70e02036969f3da4, 0x8f54a618dae83032}));
}

TEST(Service, AThrowingCastNamesTheInterfaceAndTheReason) {
    const std::pair<std::int32_t, std::string> cases[] = {
        {1, " failed. Object does not implement the desired interface."},
        {2, " failed. The typecode for the interface could not be loaded"},
        {9999, " failed (error=9999)"},
        {10000, " failed. Internal CORBA bridge error=10000"},
        {59999, " failed. Internal Python bridge error=59999"},
        {60000, " failed (error=60000)"},
        {-5, " failed (error=-5)"},
    };
    // The statuses on both sides of a range pin its limits: 9999 and 60000 get the general
    // wording, 10000 and 59999 that of a bridge. The code is a plain sum, so -5 gives 2009999995.
    for (const auto& [status, reason] : cases) {
        try {
            const IPart part(makeService<Refusing>(status));
            ADD_FAILURE() << "no exception for status " << status;
        } catch (const NVKSystemException_24& exception) {
            EXPECT_EQ(exception.getCode(), 2010000000 + status);
            EXPECT_EQ(exception.what(), "Cast from interface NVK.NVKIService to NVK.TAV.ITAVPart" + reason);
        }
    }
}

TEST(Service, CastingTheOnlyReferenceOntoItselfKeepsTheObject) {
    ICommand command = makeService<Command>();
    for (const bool throwOnFailure : {false, true}) {
        // Source and target are the same object, held by one reference. If the cast let go of the
        // old reference before it took the new one, the object would be gone midway.
        castServiceToInterface(command, command.get(), throwOnFailure);
        EXPECT_EQ(command->getImplName(), "Command");
    }
    EXPECT_THROW(castServiceToInterface(command, makeService<Refusing>(1).get(), true), NVKSystemException_24);
    // The target is emptied even when the cast throws, so it doesn't keep the command it held
    // before.
    EXPECT_FALSE(command);
}

TEST(Service, ARegistrationEndsWithItsObject) {
    host::MemoryHost host;
    auto command = makeService<Command>(host.services());
    EXPECT_THAT(host.services().registeredObjects(), ElementsAre(command.instanceId()));
    // This drops the only reference, and with it the registration must go.
    command.reset();
    EXPECT_THAT(host.services().registeredObjects(), IsEmpty());
}

} // namespace
} // namespace kyt
