#pragma once
// "ESQ": event sequences, held as loaded; the event-sequence player reads the bytes.
#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"

class EventSequenceDataResource : public vesk::ResourceDataGeneral {};

class EventSequenceResourceHandle : public vesk::ResourceHandleBase<EventSequenceDataResource> {};
