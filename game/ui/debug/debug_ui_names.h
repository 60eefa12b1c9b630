#pragma once
// Fixed names, texts, formats and tables of the catalog and test screens.
#include <array>
#include <cstdint>

namespace DebugUiNames {

// The reference canvas the screens lay out in: x from -960 to 960, y from -540 to 540.
inline constexpr float kCanvasWidth = 1920.0f;
inline constexpr float kCanvasHeight = 1080.0f;

// Cell children.
inline constexpr const char* kIconChild = "Icon";
inline constexpr const char* kLevelChild = "Level";
inline constexpr const char* kMarkerChild = "Marker";
inline constexpr const char* kLabelChild = "Label";
inline constexpr const char* kCardKeyFormat = "card_%d_%d";
inline constexpr const char* kLevelFormat = "Lv.%d";
inline constexpr const char* kIdFormat = "%03d";
inline constexpr const char* kDefaultCardSprite = "Debug/card_default";

// The id catalog.
inline constexpr const char* kCatalogContentPath = "Frame/Scroll/Content";
inline constexpr const char* kCloseButton = "CloseButton";
inline constexpr int kCatalogColumns = 10;
inline constexpr std::array<const char*, 5> kCatalogGroupTitles{
    "Fighters 200-399", "Fighters 400-599", "Fighters 600-699", "Fighters 100-199", "Others"};
inline constexpr std::array<int32_t, 76> kCatalogIds{
    1,   2,   3,   4,   5,   101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
    115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 201, 202, 203, 204, 205, 206, 207, 208, 209,
    210, 211, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417,
    418, 419, 420, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614, 615, 700};

// The card selection.
inline constexpr const char* kCardGridPath = "Cards/Content";
inline constexpr const char* kSlotRowPath = "Slots";
inline constexpr const char* kConfirmButton = "ConfirmButton";
inline constexpr const char* kSaveLabel = "Save";
inline constexpr const char* kCloseLabel = "Close";
inline constexpr int kSelectionSize = 9;
inline constexpr int kCardGridColumns = 10;
inline constexpr float kCardGridSpacing = 16.0f;
inline constexpr float kCardGridRowStep = 160.0f;
inline constexpr float kCardGridTop = 180.0f;
inline constexpr float kSlotFirstX = -580.0f;
inline constexpr float kSlotStep = 176.0f;
inline constexpr float kSlotY = 342.0f;
// The selection a fighter starts from: row 0 the card ids, row 1 their levels.
inline constexpr std::array<std::array<int32_t, kSelectionSize>, 2> kDefaultSelection{
    {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 1}}};

// The analytics tester.
inline constexpr const char* kEventSuffix = "Event";
inline constexpr const char* kDescriptionPrefix = "Selected event: ";
inline constexpr const char* kDescriptionSuffix = " (press Fire to queue it)";
inline constexpr const char* kFireButton = "FireButton";
inline constexpr const char* kBackButton = "BackButton";
inline constexpr const char* kFireFailed = "AnalyticsEventTester: nothing queued for ";

}  // namespace DebugUiNames
