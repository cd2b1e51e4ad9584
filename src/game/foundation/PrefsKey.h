// The keys of the preferences. {0} stands for a sale package's id.
#pragma once

namespace vosk::PrefsKey {

// The text, not the constant's name, is the key: changing a text cuts the game off from whatever
// is stored under the old one.
inline constexpr char PLAYERDATA[] = "PLAYERDATA";
inline constexpr char PLAYERDATA_UNREADABLE[] = "PLAYERDATA_UNREADABLE";  // later ones end in _2, _3...
inline constexpr char LOCALE[] = "LOCALE";
inline constexpr char BGM[] = "BGM";
inline constexpr char EFFECT[] = "EFFECT";
inline constexpr char LOCAL_PUSH[] = "LOCAL_PUSH";
inline constexpr char GMS_LOGIN_SKIP[] = "GMS_LOGIN_SKIP";
inline constexpr char SCREEN_COLOR[] = "SCREEN_COLOR";
inline constexpr char GAME_SPEED[] = "GAME_SPEED";
inline constexpr char CHARACTER_RESCUE[] = "CHARACTER_RESCUE";
inline constexpr char LAST_TOWN_ZOMBIE_SPAWN_TIME[] = "LAST_TOWN_ZOMBIE_SPAWN_TIME";
inline constexpr char LAST_TOWN_ZOMBIE_COUNT[] = "LAST_TOWN_ZOMBIE_COUNT";
inline constexpr char ERROR_LOG[] = "ERROR_LOG";
// The text is lower case, unlike its constant.
inline constexpr char INTRO[] = "intro";
// Needs its id filled in before use: for an id of 7 the key is PACKAGE_START_TIME_7.
inline constexpr char PACKAGE_START_TIME[] = "PACKAGE_START_TIME_{0}";
inline constexpr char PACKAGE_SKIP[] = "PACKAGE_SKIP_{0}";

}  // namespace vosk::PrefsKey
