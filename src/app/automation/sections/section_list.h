#pragma once
// Every section of the automation protocol, in the order its keys appear in `state`.
//
// A new feature adds its part of the protocol as one file in this folder that defines
//     std::unique_ptr<ProtocolSection> Make<Name>Section(const SectionContext& context);
// (see app/automation/protocol_section.h) and one SECTION(<Name>) line below, at the end unless
// its keys belong elsewhere in `state`; then the README's protocol table names its keys and
// targets. A popup also answers `PopupButton` for its close, video and collect buttons.
#define CARMERGE_PROTOCOL_SECTIONS(SECTION) \
    SECTION(Scene)                          \
    SECTION(GameController)                 \
    SECTION(Boosts)                         \
    SECTION(Popups)                         \
    SECTION(RaceTrack)                      \
    SECTION(ParkingSpots)                   \
    SECTION(Notices)                        \
    SECTION(Save)                           \
    SECTION(DailyChallenges)                \
    SECTION(Tutorial)                       \
    SECTION(Spinner)                        \
    SECTION(Settings)                       \
    SECTION(RatePrompt)                     \
    SECTION(TestPanel)                      \
    SECTION(Shop)                           \
    SECTION(CarPopups)                      \
    SECTION(Areas)                          \
    SECTION(Earnings)                       \
    SECTION(LevelPopup)                     \
    SECTION(RandomRewards)                  \
    SECTION(CardFlip)
