// The threat check: for each enemy present in the office, the office's state chooses look or unlook.
#include "game/night/CheckTriggersEnemys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/night/StaticReset.h"
#include "tests/game/night/OfficeFixture.h"

namespace {

// A table of office states is run against the threat check: each row names one enemy, the state of
// the devices and the countdown expected from it. For each row the fixture loads a new office,
// raises the enemy's presence flag, writes the device states and calls CheckTriggers once. The
// single tests after the table cover the order of events, empty slots and the devices that run the
// check themselves.
enum class Who { Varnok, Dominik, John, Quorrin };
enum class Expect { Look, UnLook };

// Rows are filled by position, so the order of the fields is part of the table. Swapping two of
// the bools would still compile and would silently change what the rows mean.
struct Row {
  Who who;
  bool monitor, generator, lamp, dog, family, buy;
  Expect expect;
};

// Lets a failed expectation print its whole row. The names are indexed by the value of Who, so
// both lists must keep the same order.
std::ostream& operator<<(std::ostream& out, const Row& r) {
  static const char* names[] = {"Varnok", "Dominik", "John", "Quorrin"};
  return out << names[static_cast<int>(r.who)] << " monitor=" << r.monitor << " generator=" << r.generator
             << " lamp=" << r.lamp << " dog=" << r.dog << " family=" << r.family << " buy=" << r.buy;
}

constexpr Expect L = Expect::Look;
constexpr Expect U = Expect::UnLook;

// who, monitor, generator, lamp, dog, family, buy -> countdown
const Row kRows[] = {
    {Who::Varnok, false, false, false, false, false, false, L},
    {Who::Varnok, true, false, false, false, false, false, U},
    {Who::Varnok, false, true, false, false, false, false, U},
    {Who::Varnok, false, false, true, false, false, false, U},
    {Who::Varnok, false, false, false, true, true, true, L},
    {Who::Dominik, false, false, true, false, true, false, L},
    {Who::Dominik, true, false, true, true, true, true, L},
    {Who::Dominik, false, false, true, false, false, false, U},
    {Who::Dominik, false, true, true, false, true, false, U},
    {Who::Dominik, false, false, false, false, true, false, U},
    {Who::John, false, false, false, true, false, false, L},
    {Who::John, true, false, true, true, false, false, L},
    {Who::John, false, true, false, true, false, false, U},
    {Who::John, false, false, false, false, true, true, U},
    {Who::Quorrin, false, false, true, false, false, true, L},
    {Who::Quorrin, true, false, true, true, true, true, L},
    {Who::Quorrin, false, false, false, false, false, true, U},
    {Who::Quorrin, false, true, true, false, false, true, U},
    {Who::Quorrin, false, false, true, false, false, false, U},
};

class CheckTriggersEnemysTest : public nighttest::OfficeFixture {
 protected:
  // Gives the fixture's enemy for a table entry. The return after the switch is there only for a
  // value outside the enum.
  enemytest::TestEnemy& Of(Who who) {
    switch (who) {
      case Who::Varnok:
        return *varnok;
      case Who::Dominik:
        return *dominik;
      case Who::John:
        return *john;
      case Who::Quorrin:
        return *quorrin;
    }
    return *varnok;
  }

  // Varnok, Dominik and John are marked present on a single place, while Quorrin has one static
  // flag that belongs to no place.
  void MakePresent(Who who) {
    switch (who) {
      case Who::Varnok:
        places[0]->Active_Varnok = true;
        break;
      case Who::Dominik:
        places[0]->Active_Dominik = true;
        break;
      case Who::John:
        places[0]->Active_John = true;
        break;
      case Who::Quorrin:
        EnemyPlace::Active_Quorrin() = true;
        break;
    }
  }

  // Writes the states directly instead of working the devices, because switching the generator or
  // tapping the dog runs the threat check, and a countdown would start before the call under test.
  // The who and expect fields are not read.
  void SetOffice(const Row& r) {
    MonitorTurn::MonitorActive() = r.monitor;
    generator->active = r.generator;
    lamp->active = r.lamp;
    dog->active = r.dog;
    DominikTrigger::femilyactive() = r.family;
    QuorTrigger::buyVexlo() = r.buy;
  }
};

TEST_F(CheckTriggersEnemysTest, StartFillsTheSlot) {
  EXPECT_EQ(CheckTriggersEnemys::singleton().Get(), check);
}

// In the table Varnok looks when monitor, generator and lamp are all off. The others need the
// generator off and ignore the monitor: Dominik also needs the lamp and the family, John the dog,
// Quorrin the lamp and the purchase. A present enemy whose needs are not met gets the unlook
// countdown.
TEST_F(CheckTriggersEnemysTest, EachPresentEnemyGetsTheCountdownItsRuleChooses) {
  for (const Row& row : kRows) {
    LoadOffice();
    MakePresent(row.who);
    SetOffice(row);
    check->CheckTriggers();
    const Enemy& enemy = Of(row.who);
    EXPECT_EQ(Looking(enemy), row.expect == L) << row;
    EXPECT_EQ(UnLooking(enemy), row.expect == U) << row;
    for (Who other : {Who::Varnok, Who::Dominik, Who::John, Who::Quorrin}) {
      // The state may suit an absent enemy too. The second Dominik row has lamp, dog, family and
      // buy all on, which also meets the needs of John and Quorrin, yet both must stay idle.
      if (other != row.who) {
        EXPECT_TRUE(Idle(Of(other))) << "an absent enemy was touched: " << row;
      }
    }
  }
}

TEST_F(CheckTriggersEnemysTest, NoEnemyPresentChangesNothing) {
  // A countdown is started beforehand to show that the check does not stop it for an enemy who is
  // absent.
  varnok->StartLook();
  check->CheckTriggers();
  EXPECT_TRUE(Looking(*varnok));
  EXPECT_TRUE(Idle(*dominik));
  EXPECT_TRUE(Idle(*john));
  EXPECT_TRUE(Idle(*quorrin));
}

TEST_F(CheckTriggersEnemysTest, VarnokFollowsTheGeneratorAndTheMonitor) {
  places[0]->Active_Varnok = true;
  check->CheckTriggers();  // armchair, generator on
  EXPECT_TRUE(UnLooking(*varnok));
  // No call to CheckTriggers follows, because the generator's switch and the turn to the monitor
  // each run the check themselves.
  generator->UpdateState();  // off, lamp off
  EXPECT_TRUE(Looking(*varnok));
  monitor->ToMonitor();
  EXPECT_TRUE(UnLooking(*varnok));
}

TEST_F(CheckTriggersEnemysTest, DominikLooksDuringTheCallAndUnlooksAtTheNextCheckAfterIt) {
  places[0]->Active_Dominik = true;
  generator->active = false;
  lamp->active = true;
  call->FemilyButtom();
  EXPECT_TRUE(Looking(*dominik));
  // The call is over after 3.1 seconds, but its end runs no check, so Dominik keeps looking. Lamp
  // and generator have not changed, so the unlook after the next check can only come from the
  // family flag having dropped.
  Run(3.1);
  EXPECT_TRUE(Looking(*dominik));
  check->CheckTriggers();
  EXPECT_TRUE(UnLooking(*dominik));
}

TEST_F(CheckTriggersEnemysTest, JohnUnlooksWhileTheGeneratorRunsEvenWhenTheDogBarks) {
  places[0]->Active_John = true;
  // The tap turns the dog on and runs the check, but the generator is still on from loading, so
  // John unlooks. The dog stays on, and switching the generator off is then enough to make him
  // look.
  world.Tap(dog->gameObject());
  EXPECT_TRUE(UnLooking(*john));
  generator->UpdateState();
  EXPECT_TRUE(Looking(*john));
}

TEST_F(CheckTriggersEnemysTest, TwoEnemiesWithOppositeNeedsGetOppositeCountdowns) {
  places[0]->Active_Varnok = true;
  places[0]->Active_Dominik = true;
  // Lamp and family on with the generator off is what Dominik needs, and the lamp alone is enough
  // to turn Varnok away. The first and last values only fill the row.
  SetOffice({Who::Varnok, false, false, true, false, true, false, L});
  check->CheckTriggers();
  EXPECT_TRUE(UnLooking(*varnok));
  EXPECT_TRUE(Looking(*dominik));
}

TEST_F(CheckTriggersEnemysTest, APresentFlagWithAnEmptySlotSkipsToTheNextRow) {
  // Varnok's flag is up but his slot is empty. John must still get his unlook, which shows that
  // the check goes on after an enemy it cannot find.
  EnemyPlace::varnok().Reset();
  places[0]->Active_Varnok = true;
  places[0]->Active_John = true;
  check->CheckTriggers();
  EXPECT_TRUE(Idle(*varnok));
  EXPECT_TRUE(UnLooking(*john));
}

TEST_F(CheckTriggersEnemysTest, MissingDevicesCountAsOff) {
  places[0]->Active_Varnok = true;
  // The loaded generator is on and would make Varnok unlook. With the pointer null it counts as
  // off, so he looks.
  check->Generator = nullptr;
  check->Lamp = nullptr;
  check->johnTrigger = nullptr;
  check->CheckTriggers();
  EXPECT_TRUE(Looking(*varnok));
}

TEST_F(CheckTriggersEnemysTest, ACheckAskedForAfterTheResetDoesNothing) {
  places[0]->Active_Varnok = true;
  StaticReset::Reset();
  EXPECT_EQ(CheckTriggersEnemys::singleton().Get(), nullptr);
  // The static entry point is used because the slot is empty after the reset; it has to cope with
  // finding no check there.
  CheckTriggersEnemys::CheckIfRunning();
  EXPECT_TRUE(Idle(*varnok));
}

}  // namespace
