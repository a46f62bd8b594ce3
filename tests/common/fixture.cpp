/*
 * Creates sample or empty database files and opens a sample one inside a temporary folder that is
 * removed with its owner.
 */
#include "common/fixture.h"

#include "database/layout.h"
#include "sample.h"

namespace testing_support {

TempFolder::TempFolder() { dir_.setAutoRemove(true); }

void makeSampleDatabase(const QString& path) { sample::buildDatabase(path); }

void makeEmptyDatabase(const QString& path) { db::Database::create(path, database::layout()); }

SampleDatabase::SampleDatabase() {
    // The file is built before opening, so open finds it.
    makeSampleDatabase(path());
    db_ = db::Database::open(path(), database::layout());
}

}  // namespace testing_support
