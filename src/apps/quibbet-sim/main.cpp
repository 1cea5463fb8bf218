/*
 * Plays many matches on several threads and reports them as if they had been played one after
 * another. Each worker draws the next match number from a shared counter, simulates it with a seed
 * derived from that number, and hands the result to the one Ledger, which restores the order. The
 * trace and the totals therefore do not depend on which thread finishes first. The exit code is 1
 * when a match failed or the trace could not be written.
 */
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include <CLI/CLI.hpp>

#include "autoplay/simulation.h"

namespace {

using namespace quibbet;
using namespace quibbet::autoplay;

// Takes results in any order and writes them in the order of their matches.
class Ledger {
 public:
  Ledger(const MatchPlan& first, std::ostream& trace) : firstSeed_(first.seed), trace_(trace) {}

  // Results that come too soon wait in early_. If matches finish in the order 2, 0, 1, then 2
  // waits, 0 is written at once, and the arrival of 1 writes both 1 and 2.
  void Enter(int match, MatchResult result) {
    // Held while writing too, so traces never mix and the totals need no atomics.
    const std::scoped_lock lock(mutex_);
    early_.emplace(match, std::move(result));
    // extract gives an empty handle when the next match has not arrived, which ends the loop.
    while (const auto next = early_.extract(written_)) {
      Write(next.mapped());
      ++written_;
    }
  }

  // Read without the lock, so call these only once the workers have been joined, as main does
  // after PlayAll.
  int failed() const { return failed_; }
  double gameSeconds() const { return gameSeconds_; }

 private:
  // Needs the lock that Enter holds. Enter raises written_ only afterwards, so here it is still
  // the number of this match.
  void Write(const MatchResult& result) {
    trace_ << result.trace;
    gameSeconds_ += result.gameSeconds;
    if (!result.failure.empty()) {
      ++failed_;
      // With a first seed of 7, match 3 ran with seed 10, so a single match started from seed 10
      // uses the same seed.
      fmt::print(stderr, "match {} failed (replay: --seed {} --matches 1): {}\n", written_,
                 firstSeed_ + written_, result.failure);
    }
  }

  std::uint64_t firstSeed_;
  std::ostream& trace_;
  std::mutex mutex_;
  std::map<int, MatchResult> early_;
  int written_ = 0;
  int failed_ = 0;
  double gameSeconds_ = 0;
};

void PlayAll(const MatchPlan& first, int matches, int jobs, Ledger& ledger) {
  std::atomic<int> next = 0;
  const auto work = [&] {
    // A library for each thread: sharing one would have them all fight over its reference counts.
    const auto assets = AssetLibrary::BesideProgram();
    // Each number goes to one thread only. A worker stops when it draws a number past the last
    // match.
    for (int match = next++; match < matches; match = next++) {
      MatchPlan plan = first;
      plan.match = match;
      plan.seed += match;
      ledger.Enter(match, Simulate(plan, assets));
    }
  };
  // Declared after the counter and the lambda, so it is destroyed first: the threads join while
  // what they refer to still exists, and PlayAll returns only when every match has been entered.
  std::vector<std::jthread> threads;
  // No more threads than matches: 8 jobs for 3 matches start 3.
  while (std::ssize(threads) < std::min(jobs, matches)) {
    threads.emplace_back(work);
  }
}

}  // namespace

int main(int argc, char** argv) {
  MatchPlan plan;
  std::string table;
  std::string player = "random";
  std::string traceFile;
  int matches = 1;
  int jobs = 1;

  CLI::App commandLine("Plays whole matches without devices, and checks that they are sound.", "quibbet-sim");
  commandLine.option_defaults()->always_capture_default();
  commandLine.add_option("--table", table, "The table to play")
      ->required()
      ->check(CLI::IsMember({"cards", "dice"}));
  commandLine.add_option("--matches", matches, "How many")->check(CLI::Range(1, 100'000'000));
  commandLine.add_option("--seed", plan.seed, "Match k uses this seed plus k");
  commandLine.add_option("--player", player, "How the human's seat is played")
      ->check(CLI::IsMember({"idle", "random"}));
  commandLine.add_option("--fps", plan.framesPerSecond, "Steps to a second of game time")
      ->check(CLI::Range(1, 10'000));
  commandLine.add_option("--jobs", jobs, "Threads; they change no result")->check(CLI::Range(1, 1024));
  commandLine.add_option("--trace", traceFile, "Write the events to this file, or - for standard output");
  CLI11_PARSE(commandLine, argc, argv);

  plan.table = table == "dice" ? GameMode::QuibbetsDice : GameMode::QuibbetsDeck;
  plan.player = player == "idle" ? PlayerStyle::Idle : PlayerStyle::Random;
  plan.traced = !traceFile.empty();
  std::ofstream file;
  // The comma expression opens the file and then yields it as the stream.
  std::ostream& trace = plan.traced && traceFile != "-" ? (file.open(traceFile), file) : std::cout;

  const auto begin = std::chrono::steady_clock::now();
  Ledger ledger(plan, trace);
  // If the file did not open, no match is played, and the check after this reports it.
  if (trace) {
    PlayAll(plan, matches, jobs, ledger);
  }
  // Flushing brings out write errors that were still hidden in the buffer, before a summary is
  // printed.
  if (!trace.flush()) {
    fmt::print(stderr, "cannot write the trace to {}\n", traceFile);
    return 1;
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
  std::cout << fmt::format(R"({{"matches":{},"failed":{},"gameSeconds":{:.3f},"wallSeconds":{:.3f}}})",
                           matches, ledger.failed(), ledger.gameSeconds(), wall.count())
            << std::endl;
  return ledger.failed() == 0 ? 0 : 1;
}
