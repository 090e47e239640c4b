/*
 * Forks one child per run, holds them at a pipe until the last is forked, then collects exit
 * statuses in run order.
 */
#include "tests/host/RunsAtOnce.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

std::vector<int> ActAtOnce(int runs, const std::function<int(int run)>& act)
{
    int barrier[2];
    if (pipe(barrier) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    std::vector<pid_t> children;
    for (int run = 0; run < runs; ++run) {
        const pid_t child = fork();
        if (child == 0) {
            // A write end left open in any process keeps the reads waiting, so each child drops
            // its copy first.
            close(barrier[1]);
            char go = 0;
            const bool started = read(barrier[0], &go, 1) == 0; // the barrier opens when it closes
            // Skips the exit handlers inherited from the parent; only the answer's low 8 bits
            // survive, so 256 reads as 0.
            _exit(started ? act(run) : 99);
        }
        EXPECT_GE(child, 0);
        children.push_back(child);
    }
    close(barrier[0]);
    close(barrier[1]);
    std::vector<int> answers;
    for (const pid_t child : children) {
        int status = 0;
        EXPECT_EQ(child, child < 0 ? child : waitpid(child, &status, 0));
        answers.push_back(child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return answers;
}

std::vector<bool> RunAtOnce(int runs, const std::function<bool(int run)>& act)
{
    std::vector<bool> succeeded;
    // A run killed by a signal answers -1 and so counts as failed.
    for (const int answer : ActAtOnce(runs, [&act](int run) { return act(run) ? 0 : 1; }))
        succeeded.push_back(answer == 0);
    return succeeded;
}
