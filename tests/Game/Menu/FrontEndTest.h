// A fixture with the whole application on its main menu. The map scene is no more than its interface root.
#pragma once

#include "App/App.h"
#include "Engine/Audio/AudioSource.h"
#include "Game/Audio/Sounds.h"
#include "Game/Core/Settings/SettingsService.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

namespace Quillmoor {

class FrontEndTest : public testing::Test {
protected:
    static constexpr float STEP = 0.01f;

    explicit FrontEndTest(VirtualPlatformOptions options = {.step = STEP})
        : platform(std::move(options))
    {
        Restart();
    }

    // With what has been stored so far.
    void Restart()
    {
        app.emplace(platform);
        ui.emplace(platform, *app);
        app->GetWorld().GetContent().Define("scenes/map",
                                            "children: [{name: Interface, components: [Canvas, GameUI]}]");
        Pass(0.1f);
    }

    void Pass(float seconds)
    {
        for (long frame = std::lround(seconds / STEP); frame > 0; --frame) {
            app->Step();
        }
    }

    void ClickAndWait(std::string_view path)
    {
        ui->Click(path);
        Pass(0.5f);
    }

    const std::string& SceneName() { return app->GetWorld().ActiveScene().Name(); }
    const SettingsData& Settings() { return app->Resolve<SettingsService>().CurrentData(); }
    bool IsShown(std::string_view path) const { return ui->Find(path).IsActive(); }

    // How many clicks have sounded and not yet died away.
    int TakeClickSounds()
    {
        int count = 0;
        for (AudioSource* source : app->GetWorld().ApplicationScene().Root().GetComponentsInChildren<AudioSource>()) {
            if (source->IsPlaying() && source->Clip() == UISounds().Click) {
                source->Stop();
                ++count;
            }
        }
        return count;
    }

    VirtualPlatform platform;
    std::optional<App> app;
    std::optional<Gestures> ui;
};

} // namespace Quillmoor
