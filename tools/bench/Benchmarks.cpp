// quillmoor-bench: frames, scene changes and memory of the real game, drawn off screen at 1280x720.
#include "Allocations.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/VirtualPlatform.h"
#include "ReferenceScene.h"
#include "Tour.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

namespace Quillmoor::Bench {
namespace {

using benchmark::Counter;
using benchmark::State;
using Engine::VirtualPlatform;
namespace Log = Engine::Log;

// Going over this logs an error, which makes the whole program end with 1.
constexpr int MAX_DRAW_CALLS = 20;
// Counts from 0; the two points below belong to this chapter in the table of the tour.
constexpr int CHAPTER = 1;
constexpr const char* STAGE_POINT = "points/brambles/hard_1";
constexpr const char* SHOP_POINT = "points/brambles/shop";
constexpr int WARM_UP_ROUNDS = 2;
// With two rounds of three seconds each, this gives 90 drawn frames.
constexpr int WARM_UP_GLIMPSES = 45;

// A software renderer works on threads of its own, which the CPU column leaves out.
double CpuMillisecondsOfAllThreads()
{
    // std::clock adds up the processor time of the whole process.
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMebibytes()
{
    double pages = 0;
    // The first number is the total size and the second the resident part, both in pages; the
    // second read overwrites the first.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Gives the number of allocations in all the frames.
template <class Frame>
std::int64_t MeasureFrames(State& state, const Frame& frame)
{
    // A count for the calling thread alone, unlike the CPU time below, which covers all threads.
    std::int64_t allocations = 0;
    const double cpuBefore = CpuMillisecondsOfAllThreads();
    for ([[maybe_unused]] auto iteration : state) {
        // Read right around the frame, so that the work of the benchmark loop itself is not
        // counted.
        const std::int64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    // The counters take the totals and are divided by the number of iterations when they are
    // reported.
    state.counters["cpuMs"] = {CpuMillisecondsOfAllThreads() - cpuBefore, Counter::kAvgIterations};
    state.counters["allocations"] = {static_cast<double>(allocations), Counter::kAvgIterations};
    // The undivided total, so that even one allocation in thousands of frames is not rounded away.
    return allocations;
}

// Until every blink and firefly has been seen once, and so is loaded.
void WarmUp(Tour& tour)
{
    for (int round = 0; round < WARM_UP_ROUNDS; ++round) {
        tour.Settle(WARM_UP_GLIMPSES);
    }
}

void MeasureDrawnFrames(State& state, Tour& tour)
{
    WarmUp(tour);
    MeasureFrames(state, [&] { tour.ShowFrame(); });
    // Taken after the loop, so it describes the last frame drawn.
    const int drawCalls = tour.Game().DrawCalls();
    state.counters["drawCalls"] = drawCalls;
    if (drawCalls > MAX_DRAW_CALLS) {
        Log::Error("A frame takes {} draw calls", drawCalls);
    }
}

// The platform comes before the scene because the scene needs its OpenGL context, and leaving in
// reverse order frees the scene while that context still exists.
void ReferenceFrame(State& state)
{
    VirtualPlatform platform;
    platform.BeginDrawing();
    const ReferenceScene scene;
    const auto frame = [&] {
        scene.Draw();
        platform.Present();
    };
    // One frame outside the measurement takes the cost of first use.
    frame();
    MeasureFrames(state, frame);
    state.counters["drawCalls"] = 1;
}

void StageFrame(State& state)
{
    VirtualPlatform platform;
    Tour tour(platform);
    tour.StartRun(CHAPTER);
    tour.EnterFullStage();
    MeasureDrawnFrames(state, tour);
}

void MapFrame(State& state)
{
    VirtualPlatform platform;
    Tour tour(platform);
    tour.StartRun(CHAPTER + 1); // The first map without a lesson.
    MeasureDrawnFrames(state, tour);
}

// Measures the step alone, without drawing. A stage at rest is expected not to allocate, so a
// single allocation in the whole run logs an error and fails the program.
void StageUpdate(State& state)
{
    VirtualPlatform platform;
    Tour tour(platform);
    tour.StartRun(CHAPTER);
    tour.EnterFullStage();
    if (const std::int64_t allocations = MeasureFrames(state, [&] { tour.Game().Step(); })) {
        Log::Error("A resting stage allocates {} times in {} frames", allocations, state.iterations());
    }
    state.counters["drawCalls"] = 0;
}

using Move = void (*)(Tour&);

void ToMap(Tour& tour)
{
    tour.StartRun(CHAPTER);
}

void ToStage(Tour& tour)
{
    tour.EnterPoint(STAGE_POINT);
}

void ToShop(Tour& tour)
{
    tour.EnterPoint(SHOP_POINT);
}

// Ends the stage as failed and generates the map of the same chapter anew.
void BackToMap(Tour& tour)
{
    tour.ReturnToMap(CHAPTER);
}

void ToNextChapter(Tour& tour)
{
    tour.ReturnToMap(CHAPTER + 1);
}

void BackToMenu(Tour& tour)
{
    tour.ReturnToMenu();
}

// Times the last move, from the request to the end of the new scene's first drawn frame. Each iteration starts the
// game afresh, so that whatever the earlier moves have not loaded is cold.
void SceneChange(State& state, const std::vector<Move>& moves)
{
    using Clock = std::chrono::steady_clock;
    double cpu = 0;
    for ([[maybe_unused]] auto iteration : state) {
        VirtualPlatform platform({.isHeard = true});
        Tour tour(platform);
        // All moves but the last are untimed preparation, each given time to settle. With a single
        // move the loop does nothing and the change starts from the menu. The list must not be
        // empty.
        for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
            moves[i](tour);
            tour.Settle();
        }
        const double cpuBefore = CpuMillisecondsOfAllThreads();
        const Clock::time_point start = Clock::now();
        moves.back()(tour);
        // Reports this span in place of the iteration's own time, which would include starting the
        // game and the earlier moves.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        cpu += CpuMillisecondsOfAllThreads() - cpuBefore;
    }
    state.counters["cpuMs"] = {cpu, Counter::kAvgIterations};
}

// Every chapter's stage and shop in turn, drawn and with sound. The first rounds fill the caches.
void MemoryOver200Stages(State& state)
{
    // Each chapter has two points to visit, a stage and a shop.
    constexpr int STAGES_PER_ROUND = 2 * Tour::CHAPTERS;
    VirtualPlatform platform({.isHeard = true});
    Tour tour(platform);
    tour.StartRun(0);
    const auto play = [&](int stages) {
        double most = 0;
        // For 50 stages this is 50 / 10 * 5 = 25 chapter visits of two points each, so every
        // chapter comes up five times.
        for (int visit = 0; visit < stages / STAGES_PER_ROUND * Tour::CHAPTERS; ++visit) {
            // The function runs inside each point and again back on the map, so the peak covers
            // both.
            tour.VisitChapter(visit % Tour::CHAPTERS, [&] {
                tour.Settle();
                most = std::max(most, ResidentMebibytes());
            });
        }
        return most;
    };
    for ([[maybe_unused]] auto iteration : state) {
        for (const char* counter : {"MiBTo050", "MiBTo100", "MiBTo150", "MiBTo200"}) {
            // Each counter holds the peak of its own 50 stages, not of the whole run so far, so
            // growth shows as a rise from one counter to the next.
            state.counters[counter] = play(50);
        }
    }
}

// Has to run before the benchmarks are started, since these are not registered by the macro. The
// last move of each list is the one that gives the benchmark its name.
void RegisterSceneChanges()
{
    const std::pair<const char*, std::vector<Move>> changes[]{
        {"MenuToFirstMap", {ToMap}},
        {"MapToFirstStage", {ToMap, ToStage}},
        {"MapToFirstShop", {ToMap, ToStage, BackToMap, ToShop}},
        {"StageToNewChapter", {ToMap, ToStage, ToNextChapter}},
        {"StageToMap", {ToMap, ToStage, BackToMap}},
        {"MapToStageAgain", {ToMap, ToStage, BackToMap, ToStage}},
        {"StageToMenu", {ToMap, ToStage, BackToMenu}},
    };
    for (const auto& [name, moves] : changes) {
        benchmark::RegisterBenchmark(name, SceneChange, moves)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
}

BENCHMARK(ReferenceFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(StageFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(MapFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(StageUpdate)->Unit(benchmark::kMillisecond);
// One iteration already plays all 200 stages; another would overwrite the counters with values
// from a warm process.
BENCHMARK(MemoryOver200Stages)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quillmoor::Bench

int main(int argc, char** argv)
{
    // Removes the options it knows from the arguments, so whatever is left afterwards is
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    Engine::Log::SetPrintLevel(Engine::Log::Level::Warning);
    Quillmoor::Bench::RegisterSceneChanges();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A broken limit is logged as an error while the benchmarks run, and so reaches the exit code
    // here.
    return Engine::Log::ErrorCount() == 0 ? 0 : 1;
}
