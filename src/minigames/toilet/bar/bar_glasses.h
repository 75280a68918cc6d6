#pragma once

#include "core/prelude.h"

namespace tobrik {

class BarController;

/// A glass on the bar counter. The counter carries it; once past the end it falls, turning over, and smashes below.
class BarItem : public Instance {
public:
    enum class Kind { Beer, Juice };
    enum Look { Full, Empty };

    Kind item_type = Kind::Beer;
    bool item_active = true; ///< Not yet drunk.
    bool fall = false;
    bool isPause = false;

    double left() const { return bounds().left; }
    /// Tips it off the counter's end.
    void fallOff();
    /// Holds it still where it is, falling or not, until the run ends.
    void pause();
    /// It has been drunk: it passes into his hand.
    void drinkUp(double animationSpeed);
    /// He puts it down emptied, at that x.
    void putDown(double x);

protected:
    void onCreate() override;

private:
    enum Timer { IntoHand };

    void onTimer(int slot) override;
    void onStep() override;

    double saveGravity = 0;
};

/// A big mug of beer, in a glass holder with a handle.
class BarBeer : public BarItem {
    void onCreate() override;
    void onDraw(Canvas& canvas) override;
};

/// One of four juices, in a tall glass with a straw.
class BarJuice : public BarItem {
    void onCreate() override;
};

} // namespace tobrik
