// From SDL's events to the pointer and keys of a frame; links; stalled frames.
#include "Engine/Core/Log.h"
#include "Engine/Platform/SdlInput.h"
#include "Engine/Platform/VirtualPlatform.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

// The window is half the size of its 1280x720 pixels, as on a high-DPI display.
class InputTest : public testing::Test {
protected:
    // SDL counts window units from the top left, the pointer counts pixels from the bottom left.
    // So (160, 90) becomes x = 320 and y = 720 - 180 = 540.
    void Send(const SDL_Event& event) { input.Handle(event, {640, 360}); }

    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0)
    {
        Send({.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}});
    }

    // SDL gives finger positions as fractions of the window, again from the top: (0.25, 0.25) is
    // the pixel (320, 540).
    void Finger(Uint32 type, int finger, float x, float y)
    {
        Send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
    }

    // Runs frames and writes down what the pointer reports in each one: the events of that frame,
    // then the position.
    std::vector<std::string> Frames(int count)
    {
        std::vector<std::string> frames;
        for (int i = 0; i < count; ++i) {
            platform.BeginFrame();
            frames.push_back(fmt::format("{}{}{}{}{},{}", pointer.WentDown() ? "down " : "",
                                         pointer.WentUp() ? "up " : "", pointer.IsHeld() ? "held " : "",
                                         pointer.WentDown(PointerButton::Secondary) ? "secondary " : "",
                                         pointer.Position().x, pointer.Position().y));
        }
        return frames;
    }

    // Declared first because the pointer and the input below refer to its parts, and members are
    // built in this order.
    VirtualPlatform platform;
    const Pointer& pointer = platform.GetPointer();
    SdlInput input{platform.GetPointer(), platform.GetKeyboard(), platform.GetScreen()};
};

TEST_F(InputTest, ClicksInsideOneFrameAllArriveInOrderWhereTheyHappened)
{
    Mouse(SDL_MOUSEBUTTONDOWN, 160, 90);
    Mouse(SDL_MOUSEBUTTONUP, 320, 180);
    Mouse(SDL_MOUSEBUTTONDOWN, 480, 270);
    Mouse(SDL_MOUSEBUTTONDOWN, 480, 270, SDL_BUTTON_MIDDLE);
    Mouse(SDL_MOUSEBUTTONDOWN, 480, 270, SDL_BUTTON_RIGHT);
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 0, .y = 360}});

    // Each frame takes one change of a button and leaves the rest waiting, so a quick click is not
    // lost. The movement waits behind the clicks, which keep their own positions. The middle
    // button leaves no trace.
    EXPECT_THAT(Frames(5), ElementsAre("down held 320,540", "up 640,360", "down held 960,180", "held secondary 960,180",
                                       "held 0,0"));
}

TEST_F(InputTest, LosingFocusReleasesAHeldButtonOnce)
{
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // The real release arrives after the focus has gone and must not count as a second one.
    Mouse(SDL_MOUSEBUTTONUP, 320, 180);
    EXPECT_THAT(Frames(3), ElementsAre("down held 640,360", "up 640,360", "640,360"));

    // The lost finger's lifting was never reported, and must not block the next.
    Finger(SDL_FINGERDOWN, 8, 0.25f, 0.5f);
    EXPECT_THAT(Frames(1), ElementsAre("down held 320,360"));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer)
{
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 1, 1);
    Finger(SDL_FINGERUP, 8, 1, 1);
    // SDL also reports touches as a mouse with this id. Taken for a real mouse, it would release
    // the pointer while the first finger is still down.
    Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_THAT(Frames(2), ElementsAre("down held 320,540", "held 320,540"));
    EXPECT_TRUE(pointer.IsTouch());

    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    // The pointer moves to where the finger was lifted, even without a movement reported before.
    EXPECT_THAT(Frames(1), ElementsAre("up 640,360"));
}

TEST_F(InputTest, AKeyCountsOnlyInTheFrameInWhichItGoesDown)
{
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_q}}});
    platform.BeginFrame();
    EXPECT_TRUE(platform.GetKeyboard().WentDown('q'));

    // A key held down is reported again and again with repeat set, which is no new press.
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_q}}});
    platform.BeginFrame();
    EXPECT_FALSE(platform.GetKeyboard().WentDown('q'));
}

TEST(PlatformTest, OpensOnlyWebAddresses)
{
    VirtualPlatform platform;
    const Log::Capture log;
    for (const char* url : {"https://example.org/a?b=c", "file:///etc/passwd", "--help", "", "https://example.org/ -x",
                            "http://example.org"}) {
        platform.Open(url);
    }
    EXPECT_THAT(platform.OpenedLinks(), ElementsAre("https://example.org/a?b=c", "http://example.org"));
    // One line for each of the four refused strings, which include an option, an empty text and an
    // address with a space.
    EXPECT_EQ(log.Lines().size(), 4);
}

TEST(PlatformTest, AStalledFrameDoesNotLeapAhead)
{
    // The step lasts 5 seconds, but the frame is told of at most 0.1, so that motion and timers go
    // on from where they were.
    EXPECT_LE(VirtualPlatform({.step = 5}).BeginFrame(), 0.1f);
}

} // namespace
