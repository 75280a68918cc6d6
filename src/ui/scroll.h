#pragma once

namespace tobrik {

/// The position of a list along one axis. It follows a finger, gives a little beyond either end and springs back, and
/// glides on after a fling. Positions run from 0 at the start down to minus the range.
class Scroll {
public:
    Scroll() = default;
    /// The range is how far the content reaches past the area that shows it.
    Scroll(double areaLength, double range, double position = 0);

    /// For a list that has changed length. If that leaves it beyond its end, it springs back.
    void setRange(double range);

    void grab(double pointer);
    /// One frame under the finger.
    void dragTo(double pointer);
    void letGo() { swipeEvent = false; }
    /// One frame left to itself. False once it is at rest.
    bool coast();

    bool isHeld() const { return swipeEvent; }
    /// Whether the finger is anywhere but where it took hold.
    bool hasMoved() const { return swipeMouseBeginY != swipeMouseOriginY; }

    double range() const { return swipeGridLength; }
    /// The position kept within the range: where the list will come to rest.
    double cursor() const { return swipeCursor; }
    /// The position to draw at.
    double shown() const { return swipeVisiblePos; }

    /// A scroll bar's thumb, measured from the start of its track.
    struct Thumb {
        double start;
        double length;
    };
    Thumb thumb(double trackLength) const;

private:
    double limited(double position) const;
    void springBack();
    void glide();

    double gridAreaLength = 0;
    double swipeGridLength = 0;
    double swipeCursor = 0;
    double swipeRealPos = 0; ///< Follows the finger past the ends.
    double swipeVisiblePos = 0;
    double swipeFlow = 0; ///< Pixels a frame.
    bool swipeEvent = false;
    double swipeMouseOriginY = 0; ///< The finger along the axis, whichever that is, when it took hold.
    double swipeMouseBeginY = 0;  ///< And in the last frame.
};

} // namespace tobrik
