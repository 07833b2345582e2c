#pragma once
// The game's identity and its portal's links, as a framework game registers them in Globals. Every
// setting is write-once and announced as an "Engine" message line.
#include "framework/core/Value.h"

#include <optional>
#include <string>

namespace tav {
class Stage;
}

namespace tav::fw {

class GameInfo : public Object {
    TAV_OBJECT_CLASS(GameInfo, tav::fw::Object, "framework.info")

  public:
    /// Portal codes: each constant's value is its own name.
    static constexpr const char* PORTAL_LUMO = "PORTAL_LUMO";
    static constexpr const char* PORTAL_PIMSY = "PORTAL_PIMSY";
    static constexpr const char* PORTAL_VEX = "PORTAL_VEX";
    static constexpr const char* CONTENT_SIMPLE = "CONTENT_SIMPLE";
    static constexpr const char* CONTENT_COBRAND = "CONTENT_COBRAND";
    /// The studio's home page, kept by every GameInfo. Like the portals' links below, it lies under the
    /// reserved .invalid domain: a game that needs real ones puts them here.
    static constexpr const char* ORVO_STUDIOS_URL = "http://www.orvostudios.invalid/";

    /// One portal's short name and links (no YouTube channel: empty).
    struct Portal {
        const char* code;
        const char* shortName;
        const char* homePage;
        const char* facebookPage;
        const char* youtubeChannel;
    };
    static const Portal* findPortal(std::string_view code);

    GameInfo();

    // Reading a field that was never set gives no value.
    Value game_name() const { return text(_game_name); }
    Value game_portal() const { return text(_game_portal); }
    Value game_portal_url() const { return text(_game_portal_url); }
    Value facebook_url() const { return text(_facebook_url); }
    Value youtube_url() const { return text(_youtube_url); }
    Value game_content() const { return text(_game_content); }
    Value orvo_studios_url() const { return text(_orvo_studios_url); }
    Value host_url() const { return text(_host_url); }
    Value tracking() const { return _tracking ? Value(*_tracking) : Value(); }
    Value save_name() const { return text(_save_name); }
    Stage* stage() const { return _stage; }

    /// Stored lower-cased. Missing or empty: reported as "game_name" (an empty one is still stored).
    void set_game_name(const Value& value);
    /// A portal code stores the portal's links; anything else is reported as "portal" and stores nothing.
    void set_game_portal(const Value& value);
    /// A content code stores "simple" or "cobrand"; anything else is reported as "game_content".
    void set_game_content(const Value& value);
    /// A non-empty text; others are ignored.
    void set_host_url(const Value& value);
    void set_tracking(bool value);
    /// Needs the game name first (fatal otherwise); an empty or missing value stores the game name.
    void set_save_name(const Value& value);
    /// Receives the name of each invalid parameter; the first one set stays.
    void set_invalid_param_func(const Function& callback);
    /// The first stage set stays.
    void set_stage(Stage* stage);

  private:
    static Value text(const std::optional<std::string>& field) { return field ? Value(*field) : Value(); }
    void invalid(const char* parameter) const;

    std::optional<std::string> _game_name, _game_portal, _game_portal_url, _facebook_url, _youtube_url,
        _game_content, _orvo_studios_url, _host_url, _save_name;
    std::optional<bool> _tracking;
    Function _invalid_param_func;
    Stage* _stage = nullptr;
};

} // namespace tav::fw
