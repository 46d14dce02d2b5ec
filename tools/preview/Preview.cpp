// quillmoor-preview: draws a scene or a template off screen and saves it as a PNG.
#include "App/App.h"
#include "App/SceneTable.h"
#include "App/Types/Types.h"
#include "Engine/Assets/Content.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/VirtualPlatform.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace Engine;

// Draws one piece of content off screen and saves it as one or more PNGs. Preview builds a virtual
// platform and a runtime, has DefineScene wrap the subject in a small scene, and steps the game up
// to each time asked for. If the scene brings no camera, AddCamera puts one in. The options given
// to main decide all of this, and an exception or a logged error makes the exit code 1.
constexpr Vec2 STAGE_FRAME{24.6f, 13.84f};
constexpr float CAMERA_DISTANCE = 30;
constexpr float STAGE_PITCH = 80;

struct Options {
    std::string subject;
    std::filesystem::path output = "preview.png";
    std::vector<std::string> with;
    std::vector<float> seconds{0.5f};
    std::pair<int, int> size{1280, 720};
    std::string camera = "stage";
    float zoom = 1;
    std::pair<float, float> at{0, 0};
    bool isOnCanvas = false;
    bool isBare = false;
    VirtualPlatformOptions device;
};

// Defines the content "preview" with the subject as its template, directly or inside a canvas. It
// has to run before the scene is loaded, since the scene table leads to that name.
void DefineScene(Content& content, const Options& options)
{
    std::string name = options.subject;
    if (name.ends_with(".yaml")) {
        const std::string text = ReadFile(name);
        // A file is defined under its path without the extension, so cards/heal.yaml is then used
        // as the template cards/heal.
        name = std::filesystem::path(name).replace_extension();
        content.Define(name, text);
    }
    std::string with;
    for (const std::string& parameter : options.with) {
        const std::size_t equals = parameter.find('=');
        // Only the first equals sign splits, so a value may contain more of them: text=a=b becomes
        // text: 'a=b'. The comma left at the end is allowed in a YAML flow mapping.
        with += fmt::format("{}: '{}', ", parameter.substr(0, equals), parameter.substr(equals + 1));
    }
    // Doubled braces are fmt's way to write single ones. The result looks like {template:
    // 'cards/heal', with: {amount: '5', }}.
    const std::string node = fmt::format("{{template: '{}', with: {{{}}}}}", name, with);
    content.Define("preview", options.isOnCanvas ? "children: [{components: [Canvas], children: [" + node + "]}]"
                                                 : "children: [" + node + "]");
}

void AddCamera(Content& content, const Options& options)
{
    const bool isStage = options.camera == "stage";
    // A larger zoom shows less: at 2 the frame is 12.3 by 6.92.
    const Vec2 frame = STAGE_FRAME / options.zoom;
    content.Define(
        "preview_camera",
        fmt::format("components: [Camera: {{frame: [{}, {}], focusDistance: {}, sortAxis: {}, clearColor: '#24504f'}}]",
                    frame.x, frame.y, CAMERA_DISTANCE, isStage ? "[0, -1, 0]" : "[0, 0, 1]"));

    const auto [across, along] = options.at;
    // The second number of --at runs along Z for the stage camera and along Y for the front one.
    const Vec3 target = isStage ? Vec3(across, 0, along) : Vec3(across, along, 0);
    const Quat rotation = Euler(isStage ? STAGE_PITCH : 0, 0, 0);
    // Backs away from the target against the direction of view, so the target stays in the middle
    // of the picture whatever the pitch.
    LoadTemplate("preview_camera")
        .Instantiate({.position = target - rotation * FORWARD * CAMERA_DISTANCE, .rotation = rotation});
}

void Preview(Options options)
{
    Log::SetPrintLevel(Log::Level::Warning);
    // A fixed seed, so that chance doesn't make two previews of the same content differ.
    Random::Seed(1);
    std::tie(options.device.width, options.device.height) = options.size;
    VirtualPlatform platform(options.device);
    const TypeRegistry types = Quillmoor::AllTypes();
    SceneTable scenes = Quillmoor::AllScenes();
    scenes["Preview"] = "preview";
    Runtime runtime(platform, types, Quillmoor::FindFolders(), scenes);

    World& world = runtime.GetWorld();
    if (!options.isBare) {
        world.LoadApplication(Quillmoor::APPLICATION_CONTENT);
    }
    DefineScene(world.GetContent(), options);
    // The load isn't waited for. The step after it comes before the search for a camera, so that
    // the scene's own one can be found.
    world.LoadScene("Preview").Forget();
    runtime.Step();
    if (!Camera::FindMain()) {
        AddCamera(world.GetContent(), options);
    }

    // Game time only moves forward, so the times have to be taken in rising order. The file
    // numbers follow that order too: with 2 and 1 given, the first file shows second 1.
    std::ranges::sort(options.seconds);
    for (std::size_t i = 0; i < options.seconds.size(); ++i) {
        // Stops at the first frame at or past the time. If that is already reached, as with a time
        // given twice, no step is made.
        while (Time::RealNow() < options.seconds[i]) {
            runtime.Step();
        }
        std::filesystem::path file = options.output;
        if (options.seconds.size() > 1) {
            // With several times, preview.png becomes preview-1.png, preview-2.png and so on. A
            // single time keeps the name as given.
            file.replace_filename(fmt::format("{}-{}.png", file.stem().string(), i + 1));
        }
        SavePng(runtime.Screenshot(), file);
        fmt::print("{}: {} draw calls\n", file.string(), runtime.DrawCalls());
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App commandLine("Draws a scene or a template off screen.", "quillmoor-preview");
    commandLine.add_option("subject", options.subject, "A content name such as templates/cards/heal, or a .yaml file")
        ->required();
    commandLine.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    commandLine.add_option("--with", options.with, "The template's parameters, as name=value");
    commandLine.add_option("--seconds", options.seconds, "When to look; several times give numbered files")
        ->capture_default_str();
    commandLine.add_option("--size", options.size, "Such as 1280x720")->delimiter('x');
    commandLine.add_option("--language", options.device.language, "The system's language");
    commandLine.add_flag("--phone", options.device.isPhone, "Behave as on a phone");
    commandLine
        .add_option("--camera", options.camera, "Unless it has its own: over the XZ plane, or before the XY plane")
        ->check(CLI::IsMember({"stage", "front"}))
        ->capture_default_str();
    commandLine.add_option("--zoom", options.zoom, "That camera's magnification")->check(CLI::PositiveNumber);
    commandLine.add_option("--at", options.at, "The point of the plane that it looks at");
    commandLine.add_flag("--canvas", options.isOnCanvas, "Put the template on a canvas");
    commandLine.add_flag("--bare", options.isBare, "Leave out the application's services");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Preview(options);
    } catch (const std::exception& error) {
        std::cerr << "quillmoor-preview: " << error.what() << '\n';
        return 1;
    }
    // Errors that were only logged count as well, so the code can be 1 although the pictures were
    // saved.
    return Log::ErrorCount() == 0 ? 0 : 1;
}
