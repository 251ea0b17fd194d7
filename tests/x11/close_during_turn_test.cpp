// The close box clicked while the cam turns ends the program once the turn
// is over, the way any other click made meanwhile is handled.
#include <thread>

#include "lesson_on_x.h"

namespace velm::x11 {
namespace {

using CloseDuringTurn = LessonOnX;

TEST_F(CloseDuringTurn, EndsCleanlyAfterTheTurn) {
    startTurn();
    x_->sendClose(window_);

    // The turn takes about 2.5 s; a second after the close it still runs.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_FALSE(lesson_->poll()) << "the program ended in the middle of the turn";

    const auto end = lesson_->waitForEnd(std::chrono::seconds(30));
    ASSERT_TRUE(end) << "the program did not end after the turn";
    EXPECT_TRUE(end->exited) << "killed by signal " << end->signal;
    EXPECT_EQ(end->status, 0);
}

}  // namespace
}  // namespace velm::x11
