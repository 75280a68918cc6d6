#pragma once

#include "job.h"

namespace baker {

// Each step looks through the source tree and adds a job for everything of its kind.

/// `art/**/spr_Name.svg` and `art/**/spr_Name/<frame>.svg`.
void addSpriteJobs(const fs::path& sourceRoot, std::vector<Job>& jobs);

/// `art/**/*.skeleton`, and the groups of the drawings that they show.
void addSkeletonJobs(const fs::path& sourceRoot, std::vector<Job>& jobs);

/// `art/icons/**.svg`.
void addIconJobs(const fs::path& sourceRoot, std::vector<Job>& jobs);

/// The items of `art/hero/clothes/catalogue.ini`, and the icons of the outfits made of them.
void addClothesJobs(const fs::path& sourceRoot, std::vector<Job>& jobs);

/// `audio/**/snd_Name.abc` and `.sox`.
void addSoundJobs(const fs::path& sourceRoot, std::vector<Job>& jobs);

/// Everything in `data/`, and the fonts, as they are.
void addCopyJobs(const fs::path& sourceRoot, std::vector<Job>& jobs);

} // namespace baker
