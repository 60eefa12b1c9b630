#pragma once
// The on-screen anchor a 3-D fighter preview follows, in its least form until the scene UI's markers
// land.
#include "platform/ui/graphic.h"

class WorldMarkerTarget : public platform::Graphic {};
