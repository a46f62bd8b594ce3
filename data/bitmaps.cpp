#include "sample.h"

namespace sample {

QStringList drawBitmaps(const QString& folder) { return {}; }

}  // namespace sample
