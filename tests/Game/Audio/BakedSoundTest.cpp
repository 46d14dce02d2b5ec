// Measures the clips that the build has baked.
#include "App/App.h"
#include "Support/ListeningTest.h"

#include <algorithm>

namespace {

// Decodes the baked clips and checks their samples for length, peak, loudness, silence and clicks.
// Tunes are judged mostly against their own level, and short clips against fixed limits. The
// length is asserted before levels are compared, because the minimum or maximum of an empty list
// is undefined.
const std::filesystem::path CLIPS = Quillmoor::FindFolders().baked / "sound";
constexpr float HIGHEST_PEAK = 0.89f; // -1 dB

float Peak(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// The level of each stretch of `seconds`.
std::vector<double> Levels(std::span<const float> samples, double seconds)
{
    std::vector<double> levels;
    // A remainder shorter than one stretch is dropped: 2.5 s in stretches of 1 s gives two levels,
    // and a clip shorter than a stretch gives none.
    for (const std::size_t size = SampleAt(seconds); samples.size() >= size; samples = samples.subspan(size)) {
        levels.push_back(Level(samples.first(size)));
    }
    return levels;
}

// The sharpest bend in either channel's wave. A click is one that stands out from those around it.
float SharpestBend(std::span<const float> samples)
{
    float sharpest = 0;
    for (std::size_t i = 4; i < samples.size(); ++i) {
        // Channels alternate, so steps of two stay within one. A straight run of 0.1, 0.2, 0.3
        // gives 0, while 0, 0, 0.5 gives 0.5.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 2] + samples[i - 4]));
    }
    return sharpest;
}

TEST(BakedSoundTest, TunesAreLongAndLevelAndLoopWithoutAGapOrAClick)
{
    std::vector<double> levels;
    for (const auto& file : std::filesystem::directory_iterator(CLIPS / "music")) {
        SCOPED_TRACE(file.path().filename());
        const Samples tune = Decode(file);
        ASSERT_GE(tune.size(), SampleAt(45));
        const double level = levels.emplace_back(Level(tune));
        EXPECT_LT(Peak(tune), HIGHEST_PEAK);
        EXPECT_GT(std::ranges::min(Levels(tune, 1)), level - 12);

        const std::size_t side = SampleAt(0.1);
        // The tune's last 0.1 s followed by its first, as a loop plays them.
        Samples seam(tune.end() - static_cast<std::ptrdiff_t>(side), tune.end());
        seam.insert(seam.end(), tune.begin(), tune.begin() + static_cast<std::ptrdiff_t>(side));
        EXPECT_GT(std::ranges::min(Levels(seam, 0.005)), level - 25);
        const float around =
            std::max(SharpestBend(std::span(seam).first(side)), SharpestBend(std::span(seam).last(side)));
        // These eight samples give four bends, two for each channel, and each spans the join. If
        // the sharpest bend on either side is 0.05, those at the join must stay under 0.03.
        EXPECT_LT(SharpestBend(std::span(seam).subspan(side - 4, 8)), around * 0.6f) << "the wave jumps where it joins";
    }
    ASSERT_FALSE(levels.empty());
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 3);
}

TEST(BakedSoundTest, ShortClipsAreAudibleAndUnclippedAndStartAndEndCleanly)
{
    for (const char* folder : {"effects", "voices", "narration"}) {
        for (const auto& file : std::filesystem::directory_iterator(CLIPS / folder)) {
            SCOPED_TRACE(file.path().filename());
            const Samples clip = Decode(file);
            ASSERT_GE(clip.size(), SampleAt(0.05));
            EXPECT_LT(Peak(clip), HIGHEST_PEAK);
            EXPECT_GT(std::ranges::max(Levels(clip, 0.02)), -26);
            // Two samples are one moment in both channels.
            EXPECT_LT(Peak(std::span(clip).first(2)), 0.002);
            EXPECT_LT(Peak(std::span(clip).last(2)), 0.002);
        }
    }
}

TEST(BakedSoundTest, ClipsFitTheTimeThatTheirScenesGiveThem)
{
    const std::pair<const char*, double> lines[] = {
        {"map_1.wav", 6}, {"map_2.wav", 2.5}, {"rescue_1.wav", 4}, {"rescue_2.wav", 3}, {"rescue_3.wav", 8}};
    for (const auto& [line, seconds] : lines) {
        EXPECT_LT(Decode(CLIPS / "narration" / line).size(), SampleAt(seconds)) << line;
    }

    const Samples whispers = Decode(CLIPS / "effects/whispers.wav");
    ASSERT_GT(whispers.size(), SampleAt(20));
    // The second argument is a count, so this covers 1 s to 20 s, which is why the clip must be
    // longer than 20 s.
    EXPECT_GT(std::ranges::min(Levels(std::span(whispers).subspan(SampleAt(1), SampleAt(19)), 0.5)), -32);
}

} // namespace
