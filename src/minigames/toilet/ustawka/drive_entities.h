#pragma once

#include "core/prelude.h"

namespace tobrik {

/// Whatever scrolls down with the street: the lines, the fans who stand in them and what stands beside them.
class DriveEntity : public Instance {
public:
    /// Whose fan this is. Only fans have a side.
    enum class Side { None = -1, Ours = 0, Rival = 1 };

    Side type = Side::None;
};

/// A fan in a line across the street: the only thing that the hero's attack looks for. Each stands still and sways a
/// little; one of the hero's own side turns on him when he is hit.
class DriveEntityHumans : public DriveEntity {
public:
    /// Shows him hit by his own man.
    void takeOffence() { setFrame(1); }
    bool isOffended() const { return frame() >= 1; }
    /// Which of his side's looks he has, from 0.
    int lookNumber() const { return number; }

protected:
    DriveEntityHumans(const Sprite& look, Side side, int lookNumber);

private:
    void onCreate() override;
    void onStep() override;
    void onDraw(Canvas& canvas) override;

    Sprite look;
    int number;
    double swayPhase = 0;
};

/// A fan of the hero's side, in a teal round-topped bobble hat: attacking him fails.
class DriveLegionista : public DriveEntityHumans {
public:
    DriveLegionista() : DriveEntityHumans("spr_DriveLegionista", Side::Ours, 0) {}

protected:
    DriveLegionista(const Sprite& look, int lookNumber) : DriveEntityHumans(look, Side::Ours, lookNumber) {}
};

class DriveLegionista1 : public DriveLegionista {
public:
    DriveLegionista1() : DriveLegionista("spr_DriveLegionista1", 1) {}
};

/// A rival, in red under a spiked horned helmet: the one to knock out.
class DrivePolonista : public DriveEntityHumans {
public:
    DrivePolonista() : DriveEntityHumans("spr_DrivePolonista", Side::Rival, 0) {}

protected:
    DrivePolonista(const Sprite& look, int lookNumber) : DriveEntityHumans(look, Side::Rival, lookNumber) {}
};

class DrivePolonista1 : public DrivePolonista {
public:
    DrivePolonista1() : DrivePolonista("spr_DrivePolonista1", 1) {}
};

class DrivePolonista2 : public DrivePolonista {
public:
    DrivePolonista2() : DrivePolonista("spr_DrivePolonista2", 2) {}
};

/// A rival who has been knocked out, flat on the street. He is no longer a fan that an attack finds.
class DriveKnockedOut : public DriveEntity {
public:
    explicit DriveKnockedOut(int lookNumber) : lookNumber(lookNumber) {}

private:
    void onCreate() override;

    int lookNumber;
};

/// A low hedge at a fan's feet, at half its width.
class DriveBush : public DriveEntity {
    void onCreate() override;
};

/// A dustbin at a fan's feet.
class DriveTrashCan : public DriveEntity {
    void onCreate() override;
};

/// One line of fans across the street. It moves with them, and hands out their places.
class DriveLineController : public DriveEntity {
public:
    explicit DriveLineController(int number) : number(number) {}

    /// Its place among the lines made at the start, or -1 for one made later. 0 is the first.
    int number;
    /// Its fans, from left to right.
    std::vector<Handle<DriveEntityHumans>> objects;
    /// The column of its one rival, which stays known after he is knocked out.
    int rivalColumn = -1;

    /// Two fans or three.
    int size() const { return static_cast<int>(objects.size()); }
};

} // namespace tobrik
