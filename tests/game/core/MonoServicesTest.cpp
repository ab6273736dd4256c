/*
 * Exercises the service registry, then the logger switch and the type cache it is used alongside.
 * Services register when they wake; a lookup that finds no entry warns, searches the scene's
 * active objects and sets up what it finds before handing it out. Small services count their
 * set-ups, so a second run through either route would show. Since the registry is shared by the
 * whole process, the tests begin with a Run that restores it, and they compare the exact warnings
 * to tell a registry hit from a scene search.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/run/Run.h"
#include "engine/scene/Scene.h"
#include "game/core/Debugger.h"
#include "game/core/InterfaceRef.h"
#include "game/core/MonoServices.h"
#include "game/core/TypeCache.h"
#include "tests/kit/LogCapture.h"

// Named, so that messages carry a readable full type name.
namespace ServiceTests {

using Hatchvale::MonoService;
using Hatchvale::MonoServices;

// The counter shows whether a service found by lookup is set up again when it wakes; it must stay
// at 1.
struct Counted : MonoService {
    int setUps = 0;

protected:
    void Initialization() override { ++setUps; }
};

// Never woken in these tests, so that lookups for it have nothing to find.
struct Absent : MonoService {
protected:
    void Initialization() override {}
};

// Looks another service up from its own set-up, as services do.
struct Dependent : MonoService {
    Counted* dependency = nullptr;
    // Stays at -1 if the lookup gave null. A 1 shows that the dependency was set up before Get
    // returned it, while a 0 would mean it was handed out too early.
    int dependencySetUpsSeen = -1;

protected:
    void Initialization() override {
        dependency = MonoServices::Get<Counted>();
        if (dependency) dependencySetUpsSeen = dependency->setUps;
    }
};

struct Pong;
// Two services that need each other.
struct Ping : MonoService {
    Pong* other = nullptr;
    int setUps = 0;

protected:
    void Initialization() override;
};
struct Pong : MonoService {
    Ping* other = nullptr;
    int setUps = 0;

protected:
    void Initialization() override {
        // Counted before the lookup, because the lookup can lead back here through the other
        // service; a repeated set-up would then show as 2.
        ++setUps;
        other = MonoServices::Get<Ping>();
    }
};
// Defined after Pong, so that Pong is a complete type where the lookup for it is instantiated.
void Ping::Initialization() {
    ++setUps;
    other = MonoServices::Get<Pong>();
}

// A lower folder's view of a service, and the service that registers under it.
struct IOffer {
    virtual ~IOffer() = default;
    virtual int Value() const = 0;
};
// With two base classes, the IOffer part lies at another address than the MonoService part, so a
// lookup by interface has to convert the pointer.
struct Offering : MonoService, IOffer {
    int setUps = 0;
    int Value() const override { return 7; }

protected:
    void Initialization() override {
        ++setUps;
        // Adds an entry for the interface only; the entry for the class itself is made apart from
        // this, after set-up.
        MonoServices::RegisterAs<IOffer>(this);
    }
};
// Looks the interface up from its own set-up, before the service has woken.
struct OfferUser : MonoService {
    IOffer* offer = nullptr;

protected:
    void Initialization() override { offer = MonoServices::Get<IOffer>(); }
};

}  // namespace ServiceTests

namespace {

using namespace ServiceTests;
using Hatchvale::Debugger;
using Hatchvale::MonoServices;
using Hatchvale::Testing::LogCapture;
using Strings = std::vector<std::string>;

struct MonoServicesTest : ::testing::Test {
    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed

    engine::Scene scene;
};

TEST_F(MonoServicesTest, LookupBeforeCreationSetsUpOnceAndRegisters) {
    LogCapture log;
    Dependent* dependent = nullptr;
    Counted* counted = nullptr;
    {
        // Loading constructs everything first: the dependent wakes before its dependency.
        engine::Scene::BuildScope load(scene);
        dependent = &scene.CreateObject("dependent").AddComponent<Dependent>();
        counted = &scene.CreateObject("counted").AddComponent<Counted>();
    }
    EXPECT_EQ(dependent->dependency, counted);
    EXPECT_EQ(dependent->dependencySetUpsSeen, 1);
    EXPECT_EQ(counted->setUps, 1);  // its own Awake found it initialised already
    EXPECT_TRUE(counted->Initialized());
    EXPECT_EQ(MonoServices::Get<Counted>(), counted);
    EXPECT_EQ(MonoServices::Get<Dependent>(), dependent);
    // One warning in all: the dependent's lookup came before the counted service had registered.
    // The two Gets above found their entries and added nothing.
    EXPECT_EQ(log.warnings, (Strings{"Couldn't Find Service :: ServiceTests::Counted. Searching the scene for a "
                                     "component of that type."}));
}

TEST_F(MonoServicesTest, ServicesThatLookEachOtherUpBothSetUpOnce) {
    LogCapture log;
    Ping* ping = nullptr;
    Pong* pong = nullptr;
    {
        engine::Scene::BuildScope load(scene);
        ping = &scene.CreateObject("ping").AddComponent<Ping>();
        pong = &scene.CreateObject("pong").AddComponent<Pong>();
    }
    // Ping wakes first and looks up Pong, which is found in the scene and set up. Pong's set-up
    // then looks up Ping, which is found in the scene too but must not be set up a second time, or
    // the two would call each other without end.
    EXPECT_EQ(ping->setUps, 1);
    EXPECT_EQ(pong->setUps, 1);
    EXPECT_EQ(ping->other, pong);
    EXPECT_EQ(pong->other, ping);  // handed out while its own set-up was still running
    EXPECT_EQ(MonoServices::Get<Ping>(), ping);
    EXPECT_EQ(MonoServices::Get<Pong>(), pong);
    // Ping is searched for although it is already waking, so a service has no entry until its
    // set-up is over.
    EXPECT_EQ(
        log.warnings,
        (Strings{"Couldn't Find Service :: ServiceTests::Pong. Searching the scene for a component of that type.",
                 "Couldn't Find Service :: ServiceTests::Ping. Searching the scene for a component of that type."}));
}

TEST_F(MonoServicesTest, SecondServiceOfAClassSetsUpButTheFirstStaysRegistered) {
    LogCapture log;
    auto& first = scene.CreateObject("first").AddComponent<Counted>();
    auto& second = scene.CreateObject("second").AddComponent<Counted>();
    EXPECT_EQ(first.setUps, 1);
    EXPECT_EQ(second.setUps, 1);
    EXPECT_TRUE(second.Initialized());
    EXPECT_EQ(MonoServices::Get<Counted>(), &first);
    // The second one is refused an entry but is otherwise a working service, so both counters read
    // 1.
    EXPECT_EQ(log.warnings, (Strings{"Service Already Registered :: ServiceTests::Counted"}));

    // Taking the second one out must not take the first one's entry with it.
    MonoServices::Unregister(&second);
    EXPECT_EQ(MonoServices::Get<Counted>(), &first);
    EXPECT_EQ(log.warnings.back(), "Service Can't Unregister :: ServiceTests::Counted");
}

TEST_F(MonoServicesTest, MissingServiceGivesTwoWarningsAndNull) {
    LogCapture log;
    auto& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    // Added to an object that is already inactive, so it neither wakes nor registers.
    hidden.AddComponent<Absent>();  // only active objects count
    EXPECT_EQ(MonoServices::Get<Absent>(), nullptr);
    EXPECT_EQ(
        log.warnings,
        (Strings{"Couldn't Find Service :: ServiceTests::Absent. Searching the scene for a component of that type.",
                 "Service Doesn't Exist :: ServiceTests::Absent.Must Fix."}));
}

TEST_F(MonoServicesTest, NullAndUnknownRegistrations) {
    LogCapture log;
    // Unregistering null is silent, whereas registering null warns.
    MonoServices::Unregister(nullptr);
    EXPECT_TRUE(log.warnings.empty());
    MonoServices::Register(nullptr);
    EXPECT_EQ(log.warnings, (Strings{"Registering Null. Exiting. Must Fix"}));

    auto& counted = scene.CreateObject("counted").AddComponent<Counted>();
    // The first call removes the entry that waking made; the second finds none and warns.
    MonoServices::Unregister(&counted);
    MonoServices::Unregister(&counted);
    EXPECT_EQ(log.warnings.back(), "Service Can't Unregister :: ServiceTests::Counted");
    MonoServices::Register(&counted);
    EXPECT_EQ(MonoServices::Get<Counted>(), &counted);
    // The two are the null registration and the repeated removal. Registering again and looking up
    // add none.
    EXPECT_EQ(log.warnings.size(), 2u);
}

TEST_F(MonoServicesTest, AfterClearALookupStillFindsTheLiveServiceWithoutSettingItUpAgain) {
    auto& counted = scene.CreateObject("counted").AddComponent<Counted>();
    // Clear drops the entries but leaves the components alone, so the service is still in the
    // scene and still counts as initialised.
    MonoServices::Clear();
    LogCapture log;
    EXPECT_EQ(MonoServices::Get<Counted>(), &counted);
    EXPECT_EQ(counted.setUps, 1);
    EXPECT_EQ(
        log.warnings,
        Strings{"Couldn't Find Service :: ServiceTests::Counted. Searching the scene for a component of that type."});
}

TEST_F(MonoServicesTest, DestroyedServiceLeavesTheRegistry) {
    auto& object = scene.CreateObject("counted");
    object.AddComponent<Counted>();
    scene.Destroy(object);
    // Destruction is completed at the end of the frame, so the lookup is made only after it.
    scene.EndOfFrame();
    {
        LogCapture log;
        EXPECT_EQ(MonoServices::Get<Counted>(), nullptr);
        EXPECT_EQ(
            log.warnings,
            (Strings{
                "Couldn't Find Service :: ServiceTests::Counted. Searching the scene for a component of that type.",
                "Service Doesn't Exist :: ServiceTests::Counted.Must Fix."}));
    }

    auto& replacement = scene.CreateObject("replacement").AddComponent<Counted>();
    EXPECT_EQ(MonoServices::Get<Counted>(), &replacement);
}

TEST_F(MonoServicesTest, ServiceIsFoundUnderItsInterfaceEvenBeforeItWakes) {
    OfferUser* user = nullptr;
    Offering* offering = nullptr;
    // Must exist before the scope closes, since the components wake there and the lookup warns at
    // that point.
    LogCapture lookup;
    {
        engine::Scene::BuildScope load(scene);
        user = &scene.CreateObject("user").AddComponent<OfferUser>();
        offering = &scene.CreateObject("offering").AddComponent<Offering>();
    }
    EXPECT_EQ(
        lookup.warnings,
        Strings{"Couldn't Find Service :: ServiceTests::IOffer. Searching the scene for a component of that type."});
    // The pointer handed out is the interface part of the service, not its first byte.
    ASSERT_EQ(user->offer, static_cast<IOffer*>(offering));
    EXPECT_EQ(user->offer->Value(), 7);
    EXPECT_EQ(offering->setUps, 1);
    EXPECT_EQ(MonoServices::Get<IOffer>(), static_cast<IOffer*>(offering));
    EXPECT_EQ(MonoServices::Get<Offering>(), offering);

    // Unregistering takes both entries out; a second service may then take them.
    MonoServices::Unregister(offering);
    // Starts an empty list, so the check below shows that the second service met no leftover entry
    // of the first.
    LogCapture log;
    auto& second = scene.CreateObject("second").AddComponent<Offering>();
    EXPECT_EQ(MonoServices::Get<IOffer>(), static_cast<IOffer*>(&second));
    EXPECT_EQ(MonoServices::Get<Offering>(), &second);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(MonoServicesTest, SecondServiceOfAnInterfaceWarnsAndADestroyedOneLeavesIt) {
    LogCapture log;
    auto& firstObject = scene.CreateObject("first");
    auto& first = firstObject.AddComponent<Offering>();
    auto& second = scene.CreateObject("second").AddComponent<Offering>();
    EXPECT_EQ(MonoServices::Get<IOffer>(), static_cast<IOffer*>(&first));
    // Unlike a plain interface pointer, this reference can tell that its target has been
    // destroyed, which is checked further down.
    Hatchvale::InterfaceRef<IOffer> held(MonoServices::Get<IOffer>());
    EXPECT_EQ(held.Get(), static_cast<IOffer*>(&first));
    // The interface comes first because it is registered during set-up, before the class.
    EXPECT_EQ(log.warnings, (Strings{"Service Already Registered :: ServiceTests::IOffer",
                                     "Service Already Registered :: ServiceTests::Offering"}));

    scene.Destroy(firstObject);
    scene.EndOfFrame();
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_FALSE(held.Alive());
    // Nothing is registered now, so the lookup goes to the scene and finds the live second one.
    EXPECT_EQ(MonoServices::Get<IOffer>(), static_cast<IOffer*>(&second));
}

TEST(Debugger, HandsOutTheOneNullLoggerWhateverIsAskedFor) {
    engine::Run run;
    // As shipped; the tests run with the named loggers on.
    const bool wasNamed = Debugger::HandsOutNamedLoggers();
    // The setting is global, which is why its earlier value is kept and put back at the end of the
    // test.
    Debugger::HandOutNamedLoggers(false);
    Hatchvale::ILogger& logger = Debugger::Logger<Hatchvale::WarningLogger>();
    EXPECT_NE(dynamic_cast<Hatchvale::NullLogger*>(&logger), nullptr);
    EXPECT_EQ(&Debugger::Logger<Hatchvale::DebugLogger>(), &logger);
    EXPECT_EQ(&Debugger::Logger<Hatchvale::NullLogger>(), &logger);

    // As shipped, a configuration mistake reaches no log at all.
    std::vector<std::string> lines;
    // Records messages of every level, so that an empty list means nothing was logged at all.
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view message, const engine::SceneObject*) { lines.emplace_back(message); });
    // With named loggers on, this call gives two warnings and the next one gives one.
    EXPECT_EQ(MonoServices::Get<Absent>(), nullptr);
    MonoServices::Register(nullptr);
    // The sink refers to the local list, so it has to be replaced before the list goes away.
    engine::Log::SetSink(std::move(previous));
    Debugger::HandOutNamedLoggers(wasNamed);
    EXPECT_TRUE(lines.empty());
}

struct Base {
    virtual ~Base() = default;
};
struct One : Base {};
struct Two : Base {};

// Two is asked for before One, so a list ordered by anything but first request would show. The
// repeated request for Two must return the same instance and add no second entry.
TEST(TypeCache, OneInstancePerClassListedOnceInOrderOfFirstRequest) {
    Hatchvale::ListAndDictionaryTypeCacheWithFactory<Base> cache;
    EXPECT_FALSE(cache.Contains(typeid(Two)));
    Two& two = cache.Get<Two>();
    One& one = cache.Get<One>();
    EXPECT_EQ(&cache.Get<Two>(), &two);
    EXPECT_NE(static_cast<Base*>(&one), static_cast<Base*>(&two));
    EXPECT_TRUE(cache.Contains(typeid(One)));
    EXPECT_EQ(cache.List, (std::vector<Base*>{&two, &one}));
}

}  // namespace
