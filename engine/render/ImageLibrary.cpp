/*
 * Opens SDL_image at run time, binds its functions by name and starts its PNG support, handing out
 * the object only when every step worked.
 */
#include "engine/render/ImageLibrary.h"

#include "engine/core/SdlLibrary.h"

namespace eng {

std::unique_ptr<ImageLibrary> ImageLibrary::Open(const std::string& file, std::string& error) {
    std::unique_ptr<ImageLibrary> img(new ImageLibrary);
    img->library_ = SharedLibrary::Open(file, error);
    const SharedLibrary* lib = img->library_.get();
    if (!lib || !lib->Bind(img->init_, "IMG_Init", error) || !lib->Bind(img->quit_, "IMG_Quit", error) ||
        !lib->Bind(img->Load, "IMG_Load", error) || !lib->Bind(img->SavePNG, "IMG_SavePNG", error)) {
        return nullptr;
    }
    // IMG_Init returns the formats that are ready, so the PNG bit itself is tested. After an
    // earlier failure started_ is still false, and the destructor skips quit_, which may be null.
    img->started_ = (img->init_(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!img->started_) {
        error = std::string("SDL_image cannot read PNG: ") + Sdl().GetError();
        return nullptr;
    }
    return img;
}

const ImageLibrary* ImageLibrary::Shared(std::string& error) {
    return OpenShared<ImageLibrary>("libSDL2_image-2.0.so.0", "no images: ", error);
}

ImageLibrary::~ImageLibrary() {
    // library_ is destroyed after this body, so the function is still loaded when it is called.
    if (started_) quit_();
}

}  // namespace eng
