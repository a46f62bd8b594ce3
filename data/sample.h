#pragma once
// The sample catalogue that ships with the program.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/db/database.h"

namespace sample {

// The statements of sample_catalogue.sql, one per element. Throws db::Error when the
// catalogue cannot be read.
QStringList statements();

// Makes a new database file at `path` (":memory:" for one in memory) with the full layout and
// the sample rows, and answers it open. Throws db::Error when the file exists or a statement
// fails.
std::unique_ptr<db::Database> buildDatabase(const QString& path);

// Draws a bitmap for every picture the sample rows name (component symbols, type symbols,
// company logos and "QZ.BMP") into `folder`, which is created when missing. Answers the
// files written. Throws std::runtime_error (db::Error for the rows) when it cannot.
QStringList drawBitmaps(const QString& folder);

}  // namespace sample
