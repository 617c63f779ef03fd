/*
 * Pins down the order and equality that containers of objects, entities and GUIDs rely on, and the
 * text made from a system version. Called with two values a predicate orders them, while one that
 * was built around a value tests a single candidate against it. The predicates for entities take
 * entities and references alike and need the entity framework service. How they treat null and
 * empty values differs from one to the other, so code that swaps them can change its results.
 */
#include "host/objectmodel/model.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/environment/geomguid.h"
#include "plugins/geomplugin/utilities/environment/systemname.h"
#include "plugins/geomplugin/utilities/framework/entitycompare.h"
#include "plugins/geomplugin/utilities/framework/guidcompare.h"
#include "plugins/geomplugin/utilities/framework/pivotvaluecompare.h"
#include "plugins/geomplugin/utilities/framework/tavcompare.h"
#include "tests/support/testing.h"

#include <set>
#include <unordered_set>

namespace kyt::lumo::plugin::geometry {
namespace {

using appfw::IEntity;
using CAEData::EntityReference;
using CAEData::GUIDDATA;

TEST(TAVCompare, PutsNullFirstAndFindsItEqualToNothing) {
    Application host;
    const TAV::ITAVObject first = host.get<host::Model>().addPart(u"b");
    const TAV::ITAVObject second = host.get<host::Model>().addPart(u"a");

    // The order isn't that of the names: first is called b and still comes before second. The two
    // nulls fall together in the set, although equals says no to them.
    const std::set<TAV::ITAVObject, TAVCompare> objects = {second, nullptr, first, second, nullptr};

    EXPECT_THAT(objects, ElementsAre(nullptr, first, second));
    EXPECT_FALSE(TAVCompare::equals(nullptr, nullptr));
    EXPECT_FALSE(TAVCompare()(first));
    EXPECT_TRUE(TAVCompare(first)(first));
    EXPECT_FALSE(TAVCompare(first)(second));
}

TEST(GUIDs, AreOrderedByUnsignedWordsAndPivotsBySignedOnes) {
    // Listed in ascending order, so the addresses of two entries give the expected result. The
    // last entry would come first if its word were read as signed.
    const GUIDDATA ascending[] = {{0, 5}, {1, 2}, {1, 9}, {0x7fffffffffffffff, 0}, {0x8000000000000000, 0}};
    for (const GUIDDATA& a : ascending) {
        for (const GUIDDATA& b : ascending) {
            EXPECT_EQ(GUIDCompare()(a, b), &a < &b);
            EXPECT_EQ(Utility::GeomGUID(a) < Utility::GeomGUID(b), &a < &b);
            EXPECT_EQ(GUIDEuqanPred(a)(b), &a == &b);
        }
    }
    // Read as unsigned, -1 would be the largest value and this would be false.
    EXPECT_TRUE(PivotValueCompare()({-1, 5}, {0, 0}));

    Utility::GeomGUID guid = ascending[0];
    EXPECT_TRUE(guid.isValid());
    EXPECT_EQ(GUIDDATA(guid), ascending[0]);
    guid.clear();
    EXPECT_FALSE(guid.isValid());
}

TEST(EntityPredicates, KeyContainersByEntityAndByReference) {
    Application host;
    const IEntity first = host.get<host::Model>().addPart(u"first");
    const IEntity second = host.get<host::Model>().addPart(u"second");
    const EntityReference a = first->getEntityReference();
    const EntityReference b = second->getEntityReference();

    EXPECT_THAT((std::set<IEntity, EntityHashCompare>{second, first, nullptr, second}),
                ElementsAre(nullptr, first, second));
    EXPECT_THAT((std::unordered_set<EntityReference, EntityHashCompare>{a, b, a}), SizeIs(2));
    // An entity and its reference must hash alike, or a container keyed by one couldn't be
    // searched with the other.
    EXPECT_EQ(EntityHashCompare()(first), EntityHashCompare()(a));
    EXPECT_TRUE(EntityEquanPred(a)(first));
    EXPECT_FALSE(EntityEquanPred(a)(second));
    EXPECT_TRUE(EntityEquanPred(second)(b));
    // Unlike with TAVCompare, an empty entity equals an empty reference.
    EXPECT_TRUE(EntityEquanPred(IEntity())(EntityReference()));
}

TEST(EntityPredicates, AnswerNoUntilTheEntityFrameworkIsThere) {
    Application host;
    const EntityReference reference = host.get<host::Model>().root().getEntityReference();
    // The reference was fetched while the service was there. Without the service the predicates
    // answer false and the hash is 0 instead of an error, and after the restore the comparison
    // works again.
    host.services().withdraw(ServiceName::entityFramework);

    EXPECT_FALSE(EntityCompare().lessThan(EntityReference(), reference));
    EXPECT_FALSE(EntityEquanPred(reference)(reference));
    EXPECT_EQ(EntityHashCompare()(reference), 0);

    host.services().restore(ServiceName::entityFramework);
    EXPECT_TRUE(EntityCompare().lessThan(EntityReference(), reference));
}

TEST(SystemName, FollowsTheVersion) {
    // Some versions give an empty text, and the Vista text ends without the separator that the
    // other names have.
    const std::pair<os::SystemVersion, const char16_t*> cases[] = {
        {{4, 0, 2}, u"Windows version: Microsoft Windows NT 4.0; "},
        {{4, 0, 0}, u""},
        {{5, 2, 2, 1, 9}, u"Windows version: Microsoft Windows XP Professional x64 Edition; "},
        {{5, 2, 2, 3, 9, true}, u"Windows version: Microsoft Windows Server 2003 R2; "},
        {{6, 0, 2, 1}, u"Windows version: Microsoft Windows Vista"},
        {{6, 1, 2, 3}, u"Windows version: Microsoft Windows Server 2008 R2; "},
        {{6, 3}, u""},
        {{10, 0}, u"Windows version: Other System; "},
    };
    for (const auto& [version, name] : cases)
        EXPECT_EQ(Utility::getSystemName(version), UnicodeString(name));
    // Without an argument the text is the same as for 10.0 above.
    EXPECT_EQ(Utility::getSystemName(), UnicodeString(u"Windows version: Other System; "));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
