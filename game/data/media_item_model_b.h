#pragma once
// A granted catalog item that shows a picture.
#include "game/data/media_item_model_base.h"

class MediaItemModelB : public MediaItemModelBase<MediaItemModelB> {
public:
    static constexpr const char* kMediaPrefix = "Media/Pictures/";
    using MediaItemModelBase::MediaItemModelBase;
};
