#pragma once
// Runs of the host's logic at the same moment, each in a process of its own,
// as runs of the host are.

#include <functional>
#include <vector>

// Starts `runs` processes that wait at one barrier, then each run `act` (its
// number) at the same moment; each one's answer, its exit status (-1 for a
// run that did not end by itself).
std::vector<int> ActAtOnce(int runs, const std::function<int(int run)>& act);
// The same for acts that succeed or fail: the runs whose act succeeded.
std::vector<bool> RunAtOnce(int runs, const std::function<bool(int run)>& act);
