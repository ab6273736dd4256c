/*
 * Drives a plain and a saving state machine with probe states and compares the exact order of the
 * calls those states receive. The probes of a test share the fixture's journal, so one list shows
 * ends and begins across states in sequence. Saved names are observed in two ways: a recording
 * persistence keeps each write, and one test goes through a persistence backed by the preferences
 * store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferencesStore.h"
#include "game/persistence/SaveableStateMachine.h"
#include "game/core/StateMachine.h"
#include "game/persistence/PreferencesStringPersistence.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/MainStore.h"

namespace StateTests {

using Hatchvale::IStateMachine;

// Writes every call into a shared journal, e.g. "A.Begin(true)".
class Probe : public Hatchvale::ISaveableState {
public:
    Probe(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(&journal) {}

    // Saveable() and Loadable() return these two fields as they stand at the time of the call, so
    // a test can flip them without rebuilding the probe.
    bool saveable = true;
    bool loadable = true;
    IStateMachine* machine = nullptr;
    // Runs after the Begin entry is in the journal, so whatever it triggers is logged behind that
    // entry. Left empty, it does nothing.
    std::function<void()> onBegin;

    const std::string& Name() const override { return _name; }
    bool Saveable() const override { return saveable; }
    bool Loadable() override { return loadable; }
    // Keeps only the machine set last, so a probe handed to two machines in turn points at the
    // newer one.
    void Set(IStateMachine& states) override { machine = &states; }
    void Begin(bool starting) override {
        _journal->push_back(_name + ".Begin(" + (starting ? "true" : "false") + ")");
        if (onBegin) onBegin();
    }
    void Tick() override { _journal->push_back(_name + ".Tick"); }
    void End() override { _journal->push_back(_name + ".End"); }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

// Set<T>() and State<T>() pick a state by its type, so each probe needs a type of its own. The
// namespace has a name because an expected warning below spells one of them out as StateTests::C.
struct A : Probe {
    using Probe::Probe;
};
struct B : Probe {
    using Probe::Probe;
};
struct C : Probe {
    using Probe::Probe;
};

}  // namespace StateTests

namespace {

using namespace StateTests;
using Hatchvale::IStateMachine;
using Hatchvale::SaveableStateMachine;
using Hatchvale::StateMachine;
using Hatchvale::Testing::LogCapture;
using Strings = std::vector<std::string>;

// Remembers every name saved, so a test can see each write.
struct RecordingPersistence : Hatchvale::IStringPersistence {
    std::string stored;
    // Unlike stored, this keeps repeats, which lets a test tell one write from two equal ones.
    Strings saves;
    std::string Load() override { return stored; }
    void Save(std::string_view data) override {
        stored = data;
        saves.emplace_back(data);
    }
    void DeleteSaves() override { stored.clear(); }
};

struct StateMachineTest : ::testing::Test {
    // Must stay above the probes: they take its address when they are built, and members are built
    // in the order of declaration.
    Strings journal;
    A a{"A", journal};
    B b{"B", journal};
    C c{"C", journal};
    RecordingPersistence persistence;
};

TEST_F(StateMachineTest, BeginEntersTheDefaultAndSetEndsThenBegins) {
    StateMachine machine({&a, &b}, a);
    EXPECT_EQ(a.machine, &machine);
    machine.Tick();  // idle: nothing to tick
    EXPECT_EQ(machine.Current(), nullptr);

    // Begin passes true to the default state, while later switches pass false, so a state can tell
    // the start of the machine from a transition.
    machine.Begin();
    machine.Tick();
    machine.Set<B>();
    machine.Set(b, false);  // the current state again: ended and begun afresh
    EXPECT_EQ(machine.Current(), &b);
    EXPECT_EQ(machine.State<B>(), &b);
    EXPECT_EQ(journal, (Strings{"A.Begin(true)", "A.Tick", "A.End", "B.Begin(false)", "B.End", "B.Begin(false)"}));
}

// Both machines report configuration mistakes the same way, each naming itself.
TEST_F(StateMachineTest, DuplicateAndUnknownStatesAreReportedAndChangeNothing) {
    struct Case {
        const char* machine;
        // Gives both kinds of machine one shape, so the loop can check them through IStateMachine
        // alone.
        std::function<std::unique_ptr<IStateMachine>(A& first, A& duplicate, B& b)> make;
    };
    // Has the same type as a, so a lookup by type could not tell the two apart.
    A duplicate{"A2", journal};
    const Case cases[] = {
        {"StateMachine",
         [](A& first, A& dup, B& second) {
             return std::make_unique<StateMachine>(std::initializer_list<Hatchvale::IState*>{&first, &dup, &second},
                                                   first);
         }},
        {"SaveableStateMachine",
         [this](A& first, A& dup, B& second) {
             return std::make_unique<SaveableStateMachine>(
                 std::initializer_list<Hatchvale::ISaveableState*>{&first, &dup, &second}, persistence, first);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.machine);
        journal.clear();
        // Created before the machine, so that warnings raised during its construction are caught
        // as well.
        LogCapture log;
        auto machine = test.make(a, duplicate, b);
        EXPECT_EQ(duplicate.machine, machine.get());  // given the machine, though not registered
        machine->Begin();
        // C was not handed to the machine: the switch is refused and A stays current without being
        // ended.
        machine->Set<C>();
        EXPECT_EQ(machine->Current(), &a);
        EXPECT_EQ(machine->State<C>(), nullptr);
        EXPECT_EQ(machine->State<A>(), &a);
        EXPECT_EQ(journal, (Strings{"A.Begin(true)"}));
        const std::string name = test.machine;
        // One warning for each mistake: the duplicate, the switch to C and the lookup of C. The
        // lookup of A succeeds and adds none.
        EXPECT_EQ(log.warnings, (Strings{"State Already Exists In " + name + ". Must Fix.",
                                         "State :: StateTests::C Doesn't Exist. Exiting. Must Fix.",
                                         "State Doesn't Exist. " + name + " Returning Null. Must Fix."}));
    }
}

// A stored name wins only if it belongs to a state of this machine that says it is loadable.
// Otherwise the default begins and, if it is saveable, its name replaces the old one.
TEST_F(StateMachineTest, SaveableBeginResumesOnlyInALoadableSavedState) {
    struct Case {
        const char* what;
        // False leaves the key unwritten, and stored is then ignored.
        bool hasStored;
        const char* stored;
        bool bLoadable;
        bool aSaveable;
        const char* expectedFirst;
        const char* expectedStored;
    };
    // In the last row B is stored but refuses to load, so A begins; A is not saveable, so the
    // store still says B.
    const Case cases[] = {
        {"nothing saved", false, "", true, true, "A.Begin(true)", "A"},
        {"saved state resumes", true, "B", true, true, "B.Begin(true)", "B"},
        {"not loadable: default overwrites", true, "B", false, true, "A.Begin(true)", "A"},
        {"no such state", true, "Z", true, true, "A.Begin(true)", "A"},
        {"default not saveable keeps the name", true, "B", false, false, "A.Begin(true)", "B"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        kit::MainStore store;
        if (test.hasStored) store->SetString("Land_3_State", test.stored);
        Hatchvale::PreferencesStringPersistence saved("Land_3_State", "");
        b.loadable = test.bLoadable;
        a.saveable = test.aSaveable;
        journal.clear();

        SaveableStateMachine machine({&a, &b}, saved, a);
        machine.Begin();
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), test.expectedFirst);
        EXPECT_EQ(journal.size(), 1u);  // nothing ended
        // The fallback text differs from every expected name, so a missing key cannot pass for a
        // match.
        EXPECT_EQ(store->GetString("Land_3_State", "(absent)"), test.expectedStored);
    }
}

TEST_F(StateMachineTest, EnteringAStateThatIsNotSaveableKeepsTheStoredName) {
    c.saveable = false;
    SaveableStateMachine machine({&a, &b, &c}, persistence, a);
    machine.Begin();
    machine.Set<C>();
    EXPECT_EQ(machine.Current(), &c);
    // The only write comes from Begin entering A; entering C adds none, so a later load would
    // still find A.
    EXPECT_EQ(persistence.saves, (Strings{"A"}));
}

TEST_F(StateMachineTest, SwitchingInsideBeginRunsTheNestedTransitionFirst) {
    SaveableStateMachine machine({&a, &b}, persistence, a);
    // The hook switches while A's Begin is still running. A.End shows up in the journal, so A
    // already counts as current at that point.
    a.onBegin = [&] { machine.Set<B>(); };
    machine.Begin();
    EXPECT_EQ(machine.Current(), &b);
    EXPECT_EQ(journal, (Strings{"A.Begin(true)", "A.End", "B.Begin(false)"}));
    // The nested switch saves B; the outer one then saves what is current, B again.
    EXPECT_EQ(persistence.saves, (Strings{"B", "B"}));

    journal.clear();
    StateMachine plain({&a, &b}, a);
    // The probe is reused, so its hook has to be replaced: the old one would switch the first
    // machine instead of this one.
    a.onBegin = [&] { plain.Set<B>(); };
    plain.Begin();
    EXPECT_EQ(plain.Current(), &b);
    EXPECT_EQ(journal, (Strings{"A.Begin(true)", "A.End", "B.Begin(false)"}));
}

}  // namespace
