// Opens the game's three web pages.
#pragma once

#include "Engine/Platform/LinkOpener.h"
#include "Game/Core/ApplicationConfig.h"

namespace Quillmoor {

// Copies the three addresses out of the configuration on construction, so later changes to the
// configuration do not reach it. The opener is held by reference and must outlive the service.
class LinkFollowService {
public:
    LinkFollowService(ILinkOpener& opener, const ApplicationConfig& config)
        : _opener(opener)
        , _urlSteam(config.StoreUrl)
        , _urlX(config.SocialUrl)
        , _urlDiscord(config.ChatUrl)
    {
    }

    void OpenSteamPage() { _opener.Open(_urlSteam); }
    void OpenXPage() { _opener.Open(_urlX); }
    void OpenDiscordPage() { _opener.Open(_urlDiscord); }

private:
    ILinkOpener& _opener;
    std::string _urlSteam;
    std::string _urlX;
    std::string _urlDiscord;
};

} // namespace Quillmoor
