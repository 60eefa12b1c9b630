#pragma once

enum class GestureRecognizerState {
    Ready = 0,
    InProgress = 1,
    Failed = 2,                // the recogniser resets at once
    RecognizedContinuing = 3,  // the event fires and tracking goes on
    Recognized = 4,            // the event fires, then the recogniser resets
};
