#pragma once

#include "job.h"
#include "xml.h"

namespace baker {

/// Makes a drawing stand alone. Whatever it borrows (`href="hero/adult.svg#head"`) is copied into it, together with the
/// gradients, clip paths, style rules and further borrowings that those elements need, all under new names so that
/// nothing clashes. Fails on a reference to nothing, and on an id given twice in one file.
void resolveBorrowing(Bench& bench, const xml::Document& drawing, const fs::path& file);

} // namespace baker
