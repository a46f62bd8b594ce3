// The sample catalogue keeps the promises the rest of the program relies on: every type and
// box the automatic design looks for, one acceptance row per component and company,
// companies whose rules cover the design's branches, formulas the cost listing can read,
// the factory rows, and a readable picture under every name the rows give.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

#include "bitmaps.h"
#include "common/fixture.h"
#include "database/codes.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "sample.h"

using database::tables::Companyias_Electricas;
using database::tables::Componentes;
using database::tables::Componentes_Adicionales;
using database::tables::Componentes_Lineas;
using database::tables::Formulas;
using database::tables::Tipos_De_Componentes;
using testing_support::SampleDatabase;
using testing_support::TempFolder;

namespace {

const QStringList TiposConocidos = {"M", "T", "TM", "MR", "TR", "AR", "B", "F", "AU", "DT"};
// These are the types whose boxes go into a column body. They carry the height-divisible-by-3 rule
// and the fit-on-the-fuse-unit check below. B, AU and DT are left out.
const QSet<QString> ElementosDeCuerpo = {"AR", "F", "M", "MR", "T", "TR", "TM"};

// QMap::insert replaces an existing key, so a repeated code keeps its last row. The map's size
// counts distinct codes, not rows.
QMap<QString, db::Record> porCodigo(const QVector<db::Record>& filas) {
    QMap<QString, db::Record> m;
    for (const auto& r : filas) m.insert(r.text("Codigo"), r);
    return m;
}

// Acceptance of each component by each company: opcion[company][component].
QMap<QString, QMap<QString, int>> aceptacion(const db::Database& d) {
    QMap<QString, QMap<QString, int>> m;
    // A component with no row for a company is absent from that company's map. Callers choose the
    // default: value() gives 0 and value(x, -1) gives -1. A repeated pair keeps the last Opcion
    // read.
    for (const auto& l : d.rows(Componentes_Lineas)) m[l.text("Companyia")][l.text("Codigo")] = l.integer("Opcion");
    return m;
}

// A quantity formula as the cost listing reads it: no formula (null, empty, blanks), or a
// text whose last character is a digit or one of the suffixes h/H/c/C and whose number
// part reads.
bool formulaLegible(const QVariant& v) {
    if (v.isNull()) return true;
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return true;
    // Traces: "12h" has suffix h and number "12", which reads, so it passes. "1.5" ends in a digit
    // and reads whole. "12a" fails on its last character. "x3" ends in a digit but "x3" does not
    // read as a number.
    const QChar ultimo = t.back();
    const bool sufijo = QString("hHcC").contains(ultimo);
    if (!sufijo && !ultimo.isDigit()) return false;
    // Dropping the suffix lets "2.5c" be checked as "2.5". Without a suffix the whole text is the
    // number.
    const QString numero = sufijo ? t.chopped(1) : t;
    if (numero.isEmpty()) return sufijo;   // "h" or "c" alone
    bool ok = false;
    numero.toDouble(&ok);
    return ok;
}

}  // namespace

TEST(SampleCatalogue, HoldsEveryTypeWithItsFlagsAndSymbol) {
    SampleDatabase s;
    const auto tipos = porCodigo(s.db().rows(Tipos_De_Componentes));
    struct Caso {
        const char* codigo;
        bool mono, tri, reloj;
    };
    // Only MR and TR carry clocks. TM is the one type allowed both kinds of meter, and AR, B, F,
    // AU and DT allow neither.
    const Caso casos[] = {{"M", true, false, false},  {"T", false, true, false},  {"TM", true, true, false},
                          {"MR", true, false, true},  {"TR", false, true, true},  {"AR", false, false, false},
                          {"B", false, false, false}, {"F", false, false, false}, {"AU", false, false, false},
                          {"DT", false, false, false}};
    // Because porCodigo collapses codes, this equality means the table has exactly these ten
    // distinct codes and no extra type.
    EXPECT_EQ(static_cast<size_t>(tipos.size()), std::size(casos));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        ASSERT_TRUE(tipos.contains(c.codigo));
        const auto& t = tipos[c.codigo];
        EXPECT_EQ(t.yes("P_Conta_Monofasicos"), c.mono);
        EXPECT_EQ(t.yes("P_Conta_Trifasicos"), c.tri);
        EXPECT_EQ(t.yes("N_De_Relojes"), c.reloj);
        EXPECT_FALSE(t.text("Descripcion").trimmed().isEmpty());
        // The type's picture name must pass files::esNombreSimple, the same check the component
        // and company rows go through.
        EXPECT_TRUE(files::esNombreSimple(t.text("Directorio")));
    }
}

TEST(SampleCatalogue, OffersEveryBoxTheAutomaticDesignLooksFor) {
    SampleDatabase s;
    // A multimap keeps every component of a type, not just the last, so hay can search all boxes
    // of one type.
    QMultiMap<QString, db::Record> porTipo;
    for (const auto& c : s.db().rows(Componentes)) porTipo.insert(c.text("Tipo_Componente"), c);
    // True when at least one box of the type holds exactly these meter counts; a box with more
    // meters does not count.
    auto hay = [&](const QString& tipo, int mono, int tri) {
        for (const auto& c : porTipo.values(tipo))
            if (c.integer("N_Conta_Monofasicos") == mono && c.integer("N_Conta_Trifasicos") == tri) return true;
        return false;
    };
    struct Caso {
        const char* tipo;
        int mono, tri;
    };
    // The counts the design may ask for: M boxes for 1 to 4 single-phase, T for 1 to 3
    // three-phase, MR for 1 to 3 and TR for 1 or 2 with clocks, and one box of each type without
    // meters.
    const Caso casos[] = {{"M", 1, 0},  {"M", 2, 0},  {"M", 3, 0},  {"M", 4, 0},  {"T", 0, 1},
                          {"T", 0, 2},  {"T", 0, 3},  {"MR", 1, 0}, {"MR", 2, 0}, {"MR", 3, 0},
                          {"TR", 0, 1}, {"TR", 0, 2}, {"AR", 0, 0}, {"F", 0, 0},  {"AU", 0, 0},
                          {"DT", 0, 0}};
    for (const auto& c : casos)
        EXPECT_TRUE(hay(c.tipo, c.mono, c.tri)) << c.tipo << " " << c.mono << "+" << c.tri;
    // A mixed box holding fewer than four meters of both kinds, as the remainder step asks.
    bool mixta = false;
    for (const auto& c : porTipo.values("TM")) {
        const int m = c.integer("N_Conta_Monofasicos"), t = c.integer("N_Conta_Trifasicos");
        // For example, 2 single-phase + 1 three-phase qualifies (3 < 4), while 3 + 1 does not, and
        // a TM box with only one kind does not count.
        mixta = mixta || (m > 0 && t > 0 && m + t < 4);
    }
    EXPECT_TRUE(mixta);
    // Exactly two terminal-unit components, not just at least one.
    EXPECT_EQ(porTipo.count("B"), 2);
}

TEST(SampleCatalogue, ComponentFieldsKeepTheCatalogueRules) {
    SampleDatabase s;
    const auto tipos = porCodigo(s.db().rows(Tipos_De_Componentes));
    for (const auto& c : s.db().rows(Componentes)) {
        const QString codigo = c.text("Codigo");
        SCOPED_TRACE(codigo.toStdString());
        // Component codes share the SL prefix and stay within 10 characters, the existing message
        // gives why.
        EXPECT_TRUE(codigo.startsWith("SL"));
        EXPECT_LE(codigo.size(), 10) << "a formula's Comp cell must be able to name it";
        EXPECT_FALSE(c.text("Descripcion").trimmed().isEmpty());
        const QString tipo = c.text("Tipo_Componente");
        ASSERT_TRUE(tipos.contains(tipo));
        const int mono = c.integer("N_Conta_Monofasicos"), tri = c.integer("N_Conta_Trifasicos");
        if (tipos[tipo].yes("P_Conta_Monofasicos")) {
            // The type's flag decides the range: a type that takes single-phase meters must hold 1
            // to 4, one that does not must hold 0. Three-phase below works the same with 1 to 3.
            EXPECT_TRUE(mono >= 1 && mono <= 4);
        } else {
            EXPECT_EQ(mono, 0);
        }
        if (tipos[tipo].yes("P_Conta_Trifasicos")) {
            EXPECT_TRUE(tri >= 1 && tri <= 3);
        } else {
            EXPECT_EQ(tri, 0);
        }
        EXPECT_FALSE(c.text("Codigo_QZ").trimmed().isEmpty());
        EXPECT_TRUE(files::esNombreSimple(c.text("Directorio")));
        // Width and height are the box's size in mm, the unit the picture test reads them in.
        EXPECT_TRUE(c.integer("Anchura") >= 250 && c.integer("Anchura") <= 750);
        EXPECT_TRUE(c.integer("Altura") >= 150 && c.integer("Altura") <= 600);
        EXPECT_GT(c.number("Coste"), 0.0);
        // The placement tests two thirds of a height rounded, the norm check an exact third:
        // heights divisible by 3 keep a freshly designed board within the norm.
        if (ElementosDeCuerpo.contains(tipo)) {
            // Example: height 300 gives two thirds 200 and a third 100, both exact. Height 301
            // gives 200.67, rounded to 201, against a third of 100.33, so the two checks no longer
            // agree.
            EXPECT_EQ(c.integer("Altura") % 3, 0);
        }
    }
}

TEST(SampleCatalogue, EveryComponentHasOneAcceptanceRowPerCompany) {
    SampleDatabase s;
    const auto componentes = porCodigo(s.db().rows(Componentes));
    const auto companias = porCodigo(s.db().rows(Companyias_Electricas));
    // Counts rows per (component, company) pair, so both a missing pair and a duplicate show up
    // below.
    QMap<QPair<QString, QString>, int> filas;
    QSet<int> valores;
    for (const auto& l : s.db().rows(Componentes_Lineas)) {
        // Every acceptance row must name a component and a company that exist, so no row is
        // orphaned.
        EXPECT_TRUE(componentes.contains(l.text("Codigo"))) << l.text("Codigo").toStdString();
        EXPECT_TRUE(companias.contains(l.text("Companyia"))) << l.text("Companyia").toStdString();
        ++filas[{l.text("Codigo"), l.text("Companyia")}];
        valores.insert(l.integer("Opcion"));
    }
    for (const auto& c : componentes.keys())
        for (const auto& e : companias.keys()) EXPECT_EQ(filas.value({c, e}), 1) << c.toStdString() << "/" << e.toStdString();
    // The set must equal these three exactly: each of them appears somewhere, and no other Opcion
    // value appears.
    EXPECT_EQ(valores, (QSet<int>{database::NoAceptado, database::Recomendado, database::Aceptado}));
}

TEST(SampleCatalogue, NamedUnitsAreRecommendedAndMandatoryOnesStandAlone) {
    SampleDatabase s;
    const auto componentes = porCodigo(s.db().rows(Componentes));
    const auto opcion = aceptacion(s.db());
    struct Unidad {
        const char* campo;
        const char* obligatorio;
        const char* tipo;
    };
    // Each entry pairs the company field naming a unit, the flag that makes it mandatory, and the
    // type that unit must have.
    const Unidad unidades[] = {{"U_Bornes_Reco", "P_Bornes_Reco", "B"},
                               {"U_Fusibles_Reco", "P_Fusibles_Reco", "F"},
                               {"U_Auxiliar_Reco", "P_Auxiliar_Reco", "AU"}};
    for (const auto& e : s.db().rows(Companyias_Electricas)) {
        const QString cia = e.text("Codigo");
        for (const auto& u : unidades) {
            SCOPED_TRACE((cia + " " + u.campo).toStdString());
            const QString unidad = e.text(u.campo).trimmed();
            if (unidad.isEmpty()) {
                EXPECT_FALSE(e.yes(u.obligatorio)) << "a blank unit cannot be mandatory";
                continue;
            }
            // A named unit missing from the catalogue is allowed here; the design-rules test needs
            // one. Only a unit that exists must have the right type and be recommended.
            if (componentes.contains(unidad)) {
                EXPECT_EQ(componentes[unidad].text("Tipo_Componente"), u.tipo);
                // The -1 default keeps a missing row from reading as the 0 that value() would
                // give.
                EXPECT_EQ(opcion[cia].value(unidad, -1), database::Recomendado);
            }
            // When the unit is mandatory, every other component of its type must be refused for
            // this company. That leaves the named unit as the only choice.
            if (!e.yes(u.obligatorio)) continue;
            for (const auto& c : componentes) {
                if (c.text("Tipo_Componente") == u.tipo && c.text("Codigo") != unidad) {
                    EXPECT_EQ(opcion[cia].value(c.text("Codigo"), -1), database::NoAceptado) << c.text("Codigo").toStdString();
                }
            }
        }
    }
}

TEST(SampleCatalogue, CompanyFieldsStayWithinTheirRanges) {
    SampleDatabase s;
    const auto companias = s.db().rows(Companyias_Electricas);
    // At least five companies, so the profiles in CompaniesCoverTheDesignRules have room to
    // differ.
    EXPECT_GE(companias.size(), 5);
    for (const auto& e : companias) {
        SCOPED_TRACE(e.text("Codigo").toStdString());
        EXPECT_FALSE(e.text("Codigo").trimmed().isEmpty());
        EXPECT_FALSE(e.text("Descripcion").trimmed().isEmpty());
        // Heights and tolerance must stay inside these fixed ranges. For example, Alt_Max_Columna
        // must lie in 1..2000.
        EXPECT_TRUE(e.integer("Alt_Max_Columna") >= 1 && e.integer("Alt_Max_Columna") <= 2000);
        EXPECT_TRUE(e.integer("Alt_Min_Suelo") >= 0 && e.integer("Alt_Min_Suelo") <= 1000);
        EXPECT_TRUE(e.integer("Tol_Contador") >= 0 && e.integer("Tol_Contador") <= 200);
        EXPECT_TRUE(files::esNombreSimple(e.text("Directorio")));
    }
}

// Together the companies reach every branch of the automatic design and both verdicts.
TEST(SampleCatalogue, CompaniesCoverTheDesignRules) {
    SampleDatabase s;
    const auto companias = s.db().rows(Companyias_Electricas);
    const auto componentes = porCodigo(s.db().rows(Componentes));
    // existe trims the field and looks it up among component codes; nombrada only asks that the
    // field is not blank. A name can be nombrada without existing.
    auto existe = [&](const db::Record& e, const char* campo) { return componentes.contains(e.text(campo).trimmed()); };
    auto nombrada = [&](const db::Record& e, const char* campo) { return !e.text(campo).trimmed().isEmpty(); };
    struct Perfil {
        const char* que;
        std::function<bool(const db::Record&)> cumple;
    };
    // Each profile pairs a message with a predicate over one company row. The test passes a
    // profile when at least one company satisfies it, and one company may satisfy several.
    const Perfil perfiles[] = {
        {"all meters share a column and no clocks",
         [](const db::Record& e) { return e.yes("P_Mo_y_Tri_Juntos") && !e.yes("Incluir_Reloj"); }},
        {"kinds apart, a clock in every column, mandatory terminal unit that exists",
         [&](const db::Record& e) {
             return !e.yes("P_Mo_y_Tri_Juntos") && !e.yes("P_TriAr_Juntos") && e.yes("Incluir_Reloj") &&
                    e.yes("P_Bornes_Reco") && existe(e, "U_Bornes_Reco");
         }},
        {"three-phase with active/reactive, single-phase apart",
         [](const db::Record& e) { return !e.yes("P_Mo_y_Tri_Juntos") && e.yes("P_TriAr_Juntos"); }},
        {"double-tariff and auxiliary units required, auxiliary found by type",
         [&](const db::Record& e) {
             return e.yes("Incluir_Uni_doble_Tarifa") && e.yes("Incluir_Uni_Auxiliar") && !nombrada(e, "U_Auxiliar_Reco");
         }},
        {"mixing allowed with a clock in every column",
         [](const db::Record& e) { return e.yes("P_Mo_y_Tri_Juntos") && e.yes("Incluir_Reloj"); }},
        {"no three-phase count asked", [](const db::Record& e) { return !e.yes("P_Num_Tri"); }},
        {"mandatory fuse unit that does not exist",
         [&](const db::Record& e) {
             return e.yes("P_Fusibles_Reco") && nombrada(e, "U_Fusibles_Reco") && !existe(e, "U_Fusibles_Reco");
         }},
        {"recommended unit that does not exist, not mandatory",
         [&](const db::Record& e) { return nombrada(e, "U_Bornes_Reco") && !existe(e, "U_Bornes_Reco") && !e.yes("P_Bornes_Reco"); }},
        {"recommended auxiliary unit without requiring one",
         [&](const db::Record& e) { return existe(e, "U_Auxiliar_Reco") && !e.yes("Incluir_Uni_Auxiliar"); }},
        {"no terminal unit named (chosen by type)", [&](const db::Record& e) { return !nombrada(e, "U_Bornes_Reco"); }},
    };
    for (const auto& p : perfiles) {
        bool alguna = false;
        // Once a company matches, || stops calling the predicate for the rest.
        for (const auto& e : companias) alguna = alguna || p.cumple(e);
        EXPECT_TRUE(alguna) << p.que;
    }
}

// The design dialog proposes the first company in code order: for it, every count must
// design without fault and within the norm.
TEST(SampleCatalogue, FirstCompanyDesignsEveryCountWithinItsNorm) {
    SampleDatabase s;
    // ORDER BY code and selectOne give the first company in code order, the one the design dialog
    // proposes.
    const auto primera = s.db().selectOne("SELECT * FROM {Companyias_Electricas} ORDER BY {Companyias_Electricas.Codigo}");
    ASSERT_TRUE(primera.has_value());
    const db::Record& e = *primera;
    const QString cia = e.text("Codigo");
    SCOPED_TRACE(cia.toStdString());
    // All three counts must be asked for this company.
    EXPECT_TRUE(e.yes("P_Num_Mono") && e.yes("P_Num_Tri") && e.yes("P_Uni_Act_Rea"));
    // Mixing allowed and no clocks: no rule on the kinds in a column, no clock box needed;
    // nothing further required on the board.
    EXPECT_TRUE(e.yes("P_Mo_y_Tri_Juntos"));
    EXPECT_FALSE(e.yes("Incluir_Reloj"));
    EXPECT_FALSE(e.yes("Incluir_Uni_Auxiliar"));
    EXPECT_FALSE(e.yes("Incluir_Uni_doble_Tarifa"));

    const auto componentes = porCodigo(s.db().rows(Componentes));
    // Only this company's acceptance row is kept. A component without a row reads 0 through
    // value().
    const auto opcion = aceptacion(s.db())[cia];
    // A box qualifies when its type and both meter counts match exactly and the company gives it a
    // positive Opcion.
    auto candidato = [&](const QString& tipo, int mono, int tri) {
        for (const auto& c : componentes)
            if (c.text("Tipo_Componente") == tipo && c.integer("N_Conta_Monofasicos") == mono &&
                c.integer("N_Conta_Trifasicos") == tri && opcion.value(c.text("Codigo")) > 0)
                return true;
        return false;
    };
    // Every remainder the box choice can leave has an accepted box.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(candidato("M", n, 0)) << "M " << n;
        EXPECT_TRUE(candidato("T", 0, n)) << "T " << n;
    }
    EXPECT_TRUE(candidato("M", 4, 0));
    // At least one AR box must be accepted, since P_Uni_Act_Rea is set for this company.
    bool ar = false;
    for (const auto& c : componentes)
        ar = ar || (c.text("Tipo_Componente") == "AR" && opcion.value(c.text("Codigo")) > 0);
    EXPECT_TRUE(ar);

    // Its terminal and fuse units exist and are accepted, so the norm check does not refuse them.
    const QString bornes = e.text("U_Bornes_Reco").trimmed(), fusibles = e.text("U_Fusibles_Reco").trimmed();
    // ASSERT stops the test here, because the height check below reads the fuse unit's row.
    ASSERT_TRUE(componentes.contains(bornes));
    ASSERT_TRUE(componentes.contains(fusibles));
    EXPECT_GT(opcion.value(bornes), 0);
    EXPECT_GT(opcion.value(fusibles), 0);

    // Every accepted body box fits a column on top of the fuse unit, so no box forces
    // columns without end.
    const int util = database::alturaUtilColumna(e);
    const int fusible = componentes[fusibles].integer("Altura");
    EXPECT_GT(util - fusible + 260, 0);
    for (const auto& c : componentes) {
        if (!ElementosDeCuerpo.contains(c.text("Tipo_Componente")) || opcion.value(c.text("Codigo")) == 0) continue;
        // Boxes with Opcion 0 are skipped, since the design cannot pick them. Example: with a 300
        // fuse unit and a 450 box, 300 + round(300) = 600 must not exceed util.
        EXPECT_LE(fusible + qRound(2.0 * c.integer("Altura") / 3.0), util) << c.text("Codigo").toStdString();
    }
    // No accepted clock box: with no clocks allowed, a clock box breaks the norm.
    for (const auto& c : componentes) {
        // Every type database::esReloj classes as a clock must have Opcion 0 for this company.
        if (database::esReloj(c.text("Tipo_Componente"))) {
            EXPECT_EQ(opcion.value(c.text("Codigo")), 0);
        }
    }
}

TEST(SampleCatalogue, ToolbarDefaultComponentIsOfferedByEveryCompany) {
    SampleDatabase s;
    // The test looks up one fixed component by code and requires it to be a two-meter single-phase
    // box.
    const auto c = s.db().selectOne("SELECT * FROM {Componentes} WHERE {Componentes.Codigo} = ?", {"SL315/2K"});
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->text("Tipo_Componente"), database::tipo::Mono);
    EXPECT_EQ(c->integer("N_Conta_Monofasicos"), 2);
    const auto opcion = aceptacion(s.db());
    for (const auto& e : s.db().rows(Companyias_Electricas))
        EXPECT_TRUE(opcion.value(e.text("Codigo")).contains("SL315/2K")) << e.text("Codigo").toStdString();
}

TEST(SampleCatalogue, FormulasAreReadableAndCoverTheirKinds) {
    SampleDatabase s;
    const auto adicionales = s.db().rows(Componentes_Adicionales);
    // ASSERT stops the test if there are no additional components, because the per-company count
    // below would pass vacuously.
    ASSERT_FALSE(adicionales.isEmpty());
    QSet<QString> referenciasCliente;
    for (const auto& a : adicionales) {
        SCOPED_TRACE(a.text("Referencia interna").toStdString());
        // The cost listing copies the reference into a 9-character column.
        EXPECT_LE(a.text("Referencia interna").size(), 9);
        EXPECT_FALSE(a.text("Referencia interna").trimmed().isEmpty());
        EXPECT_FALSE(a.text("Referencia cliente").trimmed().isEmpty());
        EXPECT_FALSE(a.text("Descripción").trimmed().isEmpty());
        EXPECT_GT(a.number("Coste"), 0.0);
        // Collects client references so that a formula's Comp cell can be matched to an additional
        // component.
        referenciasCliente.insert(a.text("Referencia cliente"));
    }
    const auto companias = porCodigo(s.db().rows(Companyias_Electricas));
    const auto componentes = porCodigo(s.db().rows(Componentes));
    // The eleven quantity cells each must pass formulaLegible; Comp1..Comp5 are checked separately
    // below.
    const QStringList celdas = {"Monofasicos", "Trifasicos", "Act_Reactiva", "Caja", "Columna", "Reloj",
                                "Cant1",       "Cant2",      "Cant3",        "Cant4", "Cant5"};
    // Counts formula rows per (additional component id, company) pair, checked against
    // one-per-company after the loop.
    QMap<QPair<int, QString>, int> filas;
    bool alturaH = false, columnasC = false, porComponente = false, porAdicional = false;
    for (const auto& f : s.db().rows(Formulas)) {
        const int id = f.integer("COMP_ID");
        const QString cia = f.text("Ref_CiaEle");
        SCOPED_TRACE(QString("%1/%2").arg(id).arg(cia).toStdString());
        EXPECT_TRUE(companias.contains(cia));
        ++filas[{id, cia}];
        for (const QString& celda : celdas) {
            EXPECT_TRUE(formulaLegible(f.value(celda))) << celda.toStdString() << " '" << f.text(celda).toStdString() << "'";
            const QString t = f.text(celda).trimmed();
            // Both flags are set when any cell of any row ends in that suffix, in either case, so
            // the sample must use h and c somewhere.
            alturaH = alturaH || t.endsWith('h', Qt::CaseInsensitive);
            columnasC = columnasC || t.endsWith('c', Qt::CaseInsensitive);
        }
        const QString altura = f.text("Altura").trimmed();
        // Altura may be blank, but when it is filled it must read as a whole integer: "300" passes
        // and "30.5" fails.
        if (!altura.isEmpty()) {
            bool ok = false;
            altura.toInt(&ok);
            EXPECT_TRUE(ok) << "Altura '" << altura.toStdString() << "'";
        }
        for (int i = 1; i <= 5; ++i) {
            const QString comp = f.text(QString("Comp%1").arg(i)).trimmed();
            if (comp.isEmpty()) continue;
            // A pair names something the listing holds: a component or an additional one.
            EXPECT_TRUE(componentes.contains(comp) || referenciasCliente.contains(comp)) << comp.toStdString();
            porComponente = porComponente || componentes.contains(comp);
            porAdicional = porAdicional || referenciasCliente.contains(comp);
            // Each named Comp needs a non-blank quantity in the Cant cell with the same number.
            EXPECT_FALSE(f.text(QString("Cant%1").arg(i)).trimmed().isEmpty()) << "Comp" << i << " without quantity";
        }
    }
    // Every additional component needs exactly one formula row per company. value() gives 0 for a
    // missing pair.
    for (const auto& a : adicionales)
        for (const auto& cia : companias.keys())
            EXPECT_EQ(filas.value({a.integer("COMP_ID"), cia}), 1) << a.integer("COMP_ID") << "/" << cia.toStdString();
    EXPECT_TRUE(alturaH);
    EXPECT_TRUE(columnasC);
    // Between them the pairs must name at least one catalogue component and at least one
    // additional component.
    EXPECT_TRUE(porComponente);
    EXPECT_TRUE(porAdicional);
}

TEST(SampleCatalogue, HoldsTheFactoryRows) {
    SampleDatabase s;
    const auto usuarios = s.db().rows(database::tables::usuario);
    // Exactly one user row, and it must be database::UsuarioFabrica.
    ASSERT_EQ(usuarios.size(), 1);
    EXPECT_EQ(usuarios[0].text("USUARIO"), database::UsuarioFabrica);

    const auto instalar = s.db().rows(database::tables::Instalar_SELVANE);
    ASSERT_EQ(instalar.size(), 1);
    EXPECT_EQ(instalar[0].text("Usuario"), "KORVENTAL");
    EXPECT_EQ(instalar[0].text("Codigo"), "1");

    // Finds a Configuracion_Forms row by its Formulario caption, if one exists.
    auto fila = [&](const QString& caption) {
        return s.db().selectOne("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?", {caption});
    };
    EXPECT_TRUE(fila("VORTELIN").has_value());
    const auto paleta = fila("Opciones Pizarra");
    ASSERT_TRUE(paleta.has_value());
    EXPECT_NE(paleta->integer("Altura"), 0) << "Auto on";
    EXPECT_NE(paleta->integer("Centrar"), 0) << "Centrar on";
    EXPECT_EQ(paleta->integer("Anchura"), 100) << "zoom";
    EXPECT_EQ(paleta->integer("Estado"), 0) << "outline off";
}

TEST(SampleCatalogue, BuildingOverAnExistingFileFails) {
    TempFolder t;
    // The first build creates the file; the second, on the same path, must throw db::Error rather
    // than overwrite it.
    sample::buildDatabase(t.file("Vane.mdb"));
    EXPECT_THROW(sample::buildDatabase(t.file("Vane.mdb")), db::Error);
}

// Every picture name the rows give, with what it must look like: a component's picture
// keeps its box's width:height.
TEST(SampleBitmaps, EveryNameTheRowsGiveIsAReadableBitmap) {
    SampleDatabase s;
    TempFolder app;
    // drawBitmaps returns the files it wrote; only their count is compared, at the end.
    const QStringList escritos = sample::drawBitmaps(QDir(app.path()).filePath("BMP"));

    struct Nombre {
        QString nombre;
        int anchuraMm = 0, alturaMm = 0;   // 0: no proportion required
    };
    QVector<Nombre> nombres;
    for (const auto& c : s.db().rows(Componentes))
        nombres.push_back({c.text("Directorio"), c.integer("Anchura"), c.integer("Altura")});
    for (const auto& t : s.db().rows(Tipos_De_Componentes)) nombres.push_back({t.text("Directorio")});
    for (const auto& e : s.db().rows(Companyias_Electricas)) nombres.push_back({e.text("Directorio")});
    // QZ.BMP is required along with the names the rows give.
    nombres.push_back({"QZ.BMP"});

    QSet<QString> distintos;
    for (const auto& n : nombres) {
        SCOPED_TRACE(n.nombre.toStdString());
        // Names are lower-cased, so names that differ only in case count once. The final count
        // therefore expects one written file per such name.
        distintos.insert(n.nombre.toLower());
        // ASSERT stops at the first name with no picture, before any open or decode is attempted.
        const QString ruta = files::rutaBmp(app.path(), n.nombre);
        ASSERT_FALSE(ruta.isEmpty());
        // The file must keep the exact name the row holds, case included.
        EXPECT_EQ(QFileInfo(ruta).fileName(), n.nombre) << "saved under the name the row holds";
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A BMP file starts with the two bytes "BM".
        EXPECT_EQ(f.read(2), QByteArray("BM"));
        const QImage img(ruta, "BMP");
        ASSERT_FALSE(img.isNull());
        if (n.anchuraMm > 0) {
            // The scale is pixels per mm from the width; the height must match within one pixel.
            // Example: a 540 x 300 box drawn 108 px wide gives 0.2 px/mm, so 60 ± 1 px high.
            const double escala = static_cast<double>(img.width()) / n.anchuraMm;
            EXPECT_NEAR(img.height(), n.alturaMm * escala, 1.0);
        }
    }
    EXPECT_EQ(escritos.size(), distintos.size());
}

TEST(SampleBitmaps, ThePicturesBesideTheProgramMatchTheShippedDatabase) {
    const QString runtime = VORTELIN_RUNTIME_DIR;
    auto d = db::Database::open(QDir(runtime).filePath("Vane.mdb"), database::layout());
    // The database beside the program must hold as many components as a freshly built sample.
    EXPECT_EQ(d->rowCount(Componentes), SampleDatabase().db().rowCount(Componentes));
    for (const auto& c : d->rows(Componentes))
        EXPECT_FALSE(files::rutaBmp(runtime, c.text("Directorio")).isEmpty()) << c.text("Directorio").toStdString();
    EXPECT_FALSE(files::rutaBmp(runtime, "QZ.BMP").isEmpty());
}

// The test gives one component a picture name that climbs out of the folder and blanks every
// company's logo name.
TEST(SampleBitmaps, RefusesANameThatLeavesThePictureFolder) {
    SampleDatabase s;
    s.db().exec("UPDATE {Componentes} SET {Componentes:Directorio} = ? WHERE {Componentes.Codigo} = ?",
                {"../FUERA.BMP", "SL315/2K"});
    // With no WHERE clause, this sets every company's Directorio to a single blank.
    s.db().exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Directorio} = ?", {" "});
    TempFolder app;
    const QString bmp = QDir(app.path()).filePath("BMP");
    // One bad name makes the whole drawing run throw std::runtime_error. No file may appear where
    // the name points, one level up.
    EXPECT_THROW(sample::dibujarImagenes(s.db(), bmp), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(app.file("FUERA.BMP")));

    // Without the bad name every other picture is drawn and a blank logo name is skipped.
    s.db().exec("UPDATE {Componentes} SET {Componentes:Directorio} = ? WHERE {Componentes.Codigo} = ?",
                {"SL315_2K.BMP", "SL315/2K"});
    // After the name is restored to a plain one, the run completes, and every path it returns lies
    // inside the BMP folder itself.
    const QStringList escritos = sample::dibujarImagenes(s.db(), bmp);
    for (const QString& ruta : escritos) EXPECT_EQ(QFileInfo(ruta).absolutePath(), QDir(bmp).absolutePath());
    // With the logo names blanked, no picture exists under LOGO_ENX.BMP.
    EXPECT_TRUE(files::rutaBmp(app.path(), "LOGO_ENX.BMP").isEmpty());
    EXPECT_FALSE(files::rutaBmp(app.path(), "SL315_2K.BMP").isEmpty());
}
