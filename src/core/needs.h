#pragma once

#include "core/vocabulary.h"

namespace tobrik {

double GetNeed(Need need);
/// How full the need is, from 0 to 1.
double GetNeedShare(Need need);

/// These two keep the need between 0 and its maximum, refresh `needsMin` and ask for a new notification plan.
void SetNeed(Need need, double value);
void AddNeed(Need need, double change);

/// A whole number, at least 1.
double GetNeedMax(Need need, int level);
/// Rebuilds `UserData::needsMax` and leaves the values alone.
void UpdateNeedMax(int level);
void UpdateNeedMin();

} // namespace tobrik
