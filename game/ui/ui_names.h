#pragma once

// The UI framework's fixed names: hub events, scene objects, layers and messages. Broadcasters and
// listeners share these strings; nothing else spells them.

namespace UiNames {

// Hub events of the view controllers and tracked views.
inline constexpr const char* kControllerEnabled = "ViewController.Enabled";
inline constexpr const char* kControllerDisabled = "ViewController.Disabled";
inline constexpr const char* kRegistryReady = "ViewControllerRegistry.Ready";
inline constexpr const char* kControllerBegin = "ViewController.Begin";
inline constexpr const char* kControllerEnd = "ViewController.End";
inline constexpr const char* kViewEnabled = "TrackedView.Enabled";
inline constexpr const char* kViewDisabled = "TrackedView.Disabled";

// Hub events of the view stack.
inline constexpr const char* kViewStackReady = "ViewStackManager.Ready";
inline constexpr const char* kPreloadComplete = "ViewStackManager.PreloadComplete";
inline constexpr const char* kButtonClicked = "ViewStackManager.ButtonClicked";

// Hub events of the panels.
inline constexpr const char* kPanelCreated = "PanelView.Created";
inline constexpr const char* kPanelEnabled = "PanelView.Enabled";
inline constexpr const char* kPanelDisabled = "PanelView.Disabled";
inline constexpr const char* kPanelDestroyed = "PanelView.Destroyed";
inline constexpr const char* kPanelShown = "PanelView.Shown";
inline constexpr const char* kPanelChanged = "PanelView.Changed";
inline constexpr const char* kPanelClosed = "PanelView.Closed";

// Scene objects, layers and messages of the UI root.
inline constexpr const char* kResourceFolder = "UI";
inline constexpr const char* kPathSeparator = "/";
inline constexpr const char* kUiRootName = "UI";              // also the layer of visible layer-mode panels
inline constexpr const char* kCameraObjectName = "UICamera";  // the camera and the panel parent by default
inline constexpr const char* kPanelParentName = "UICamera";
inline constexpr const char* kDialogParentName = "DialogParent";
inline constexpr const char* kHiddenLayerName = "HiddenUI";
inline constexpr const char* kShowMessage = "OnLayerShown";
inline constexpr const char* kHideMessage = "OnLayerHidden";
inline constexpr const char* kRootAnchorName = "UIAnchor";
inline constexpr const char* kCloneSuffix = "(Clone)";

// Parts of a message dialog prefab.
inline constexpr const char* kDialogTitle = "Title";
inline constexpr const char* kDialogMessage = "Message";
inline constexpr const char* kDialogYesButton = "YesButton";
inline constexpr const char* kDialogNoButton = "NoButton";
inline constexpr const char* kDialogSingleButton = "SingleButton";

// Log texts.
inline constexpr const char* kNoTrackedView = ": no tracked view named ";
inline constexpr const char* kMissingView = "ViewStackManager: no view prefab at ";

// The shared widgets: the orientation hub event and the log line of a hit button without a callback.
inline constexpr const char* kOrientationChanged = "ScreenOrientation.Changed";
inline constexpr const char* kAlphaHitNoCallback = "AlphaHitButton: clicked without a callback";
// GaugeBar value texts: a percentage, one value, value of maximum.
inline constexpr const char* kGaugePercentSuffix = "%";
inline constexpr const char* kGaugeOfSeparator = "/";

}  // namespace UiNames
