#pragma once
// A granted catalog item that plays a video clip.
#include "game/data/media_item_model_base.h"

class MediaItemModel : public MediaItemModelBase<MediaItemModel> {
public:
    static constexpr const char* kMediaPrefix = "Media/Clips/";
    using MediaItemModelBase::MediaItemModelBase;
};
