#pragma once
// Small fixtures shared by the tests.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "platform/db/database.h"
#include "platform/prompts/status.h"

// Readable texts in the tests' failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testing_support {

// A fresh temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// A new database file at `path` holding the sample catalogue.
void makeSampleDatabase(const QString& path);
// A new database file at `path` with the full layout and no rows.
void makeEmptyDatabase(const QString& path);

// A sample database in its own temporary folder, open.
class SampleDatabase {
public:
    SampleDatabase();
    db::Database& db() { return *db_; }
    QString path() const { return folder_.file("Vane.mdb"); }
    QString folder() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::unique_ptr<db::Database> db_;
};

// Every text the status line shows, in order, for as long as the object lives.
class LineaEstado : public prompts::StatusLine {
public:
    LineaEstado() { prompts::setStatusLine(this); }
    ~LineaEstado() override { prompts::setStatusLine(nullptr); }
    void showStatus(const QString& texto) override { textos << texto; }
    QStringList textos;
};

}  // namespace testing_support
