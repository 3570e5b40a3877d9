/*
 * Paints a picture or a plain shape with its shadow and border, and declares the fields that
 * content may set. Paint first sets the painter's blending and fill, which then hold for all the
 * layers, and draws from back to front: shadow, body, border.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/notation.h"
#include "engine/ui/painter.h"

namespace engine {

void Image::SetPicture(std::string name) {
    picture = Service<Resources>().Load<Texture>(name);
}

void Image::Paint(Painter& painter, Vec2 size) const {
    if (fill <= 0.0f || (!picture && !solid)) return;
    Vec2 pictureSize = size;
    if (picture && !slices && scaling != Scaling::Stretch) {
        const Vec2 zoom = size / picture->Size();
        // A 200 x 100 picture in a 100 x 100 widget has zooms of 0.5 and 1. Contain takes 0.5 and
        // gives 100 x 50; Cover takes 1 and keeps 200 x 100.
        pictureSize =
            picture->Size() * (scaling == Scaling::Cover ? std::max(zoom.x, zoom.y) : std::min(zoom.x, zoom.y));
    }
    // Under Cover the shape stops at the widget while the picture's box reaches past it, which is
    // what crops the picture. Under Contain the shape shrinks to the picture, so border and shadow
    // hug it.
    const Shape shape{glm::min(size, pictureSize), radius, slant};
    const Shade shade{color, gradient.value_or(color), across};

    painter.SetAdditive(additive);
    painter.SetFill(Box::OfSize(shape.size), fillFrom, fill);
    if (shadow > 0.0f) painter.Glow(shape, shadow, shadowOffset, shadowColor);
    if (!picture)
        painter.Fill(shape, shade);
    else if (slices)
        painter.Slices(picture, Box::OfSize(size), *slices, shade);
    else
        painter.Fill(shape, shade, picture, Box::OfSize(pictureSize));
    if (border > 0.0f) painter.Stroke(shape, border, borderColor);
}

RC_ENUM(Scaling, Contain, Cover, Stretch);
RC_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

template <class T>
static void DescribeShape(Declaration<T>& declare) {
    RC_FIELDS(scaling, fill, fillFrom, gradient, across, radius, slant, border, borderColor);
    RC_FIELDS(shadow, shadowColor, shadowOffset, additive, slices, blocks);
    RC_OPERATIONS(SetPicture);
}

RC_COMPONENT(Image) {
    RC_OPTIONAL(picture, color);
    DescribeShape(declare);
}

RC_COMPONENT(Panel) {
    RC_OPTIONAL(color, picture);
    DescribeShape(declare);
}

}  // namespace engine
