#pragma once

#include "engine/core/asset.h"

#include <rttr/registration_friend>

namespace Engine {

// An image that materials and the GUI draw with. Headless: the pixels are kept where
// the kind of texture keeps them, nothing is uploaded.
class Texture : public DataAsset {
    RTTR_ENABLE(DataAsset)
    RTTR_REGISTRATION_FRIEND
public:
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    int width_ = 0;
    int height_ = 0;
};

} // namespace Engine
