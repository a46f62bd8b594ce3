// What the user does not change is stored as it was: a record of the components window or of
// the additional-components window edited in one field keeps every other field exactly, the
// boxes show every value their field holds whole (or the save refuses it with its message),
// and a cost typed is stored as typed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "catalogo_fixture.h"
#include "common/eventos.h"
#include "common/teclear.h"
#include "catalogue/adicionales.h"
#include "catalogue/compo.h"
#include "catalogue/listacompo.h"
#include "catalogue/textos.h"
#include "platform/prompts/scripted_prompts.h"

using namespace catalogo_test;
using catalogue::Compo;
using catalogue::frmComp_Adicionales;
namespace textos = catalogue::textos;
using prompts::Button;
using testing_support::clic;

namespace {

enum class Ventana { Componentes, Adicionales };

// The record each case edits: the component SL270/1K, the additional component 101 (the first
// in reference order).
const QString kComponente = QStringLiteral("SL270/1K");
constexpr int kAdicional = 101;
const QString kDescripcionNueva = QStringLiteral("Descripción cambiada");

// Every field of a stored row, each as "name=value" with the value written exactly (a number
// with all its figures, a null as "<null>").
QStringList filaExacta(db::Database& base, Ventana v) {
    const auto filas = v == Ventana::Componentes
                           ? base.select("SELECT * FROM {Componentes} WHERE {Componentes.Codigo} = ?", {kComponente})
                           : base.select("SELECT * FROM {Componentes Adicionales} WHERE "
                                         "{Componentes Adicionales.COMP_ID} = ?",
                                         {kAdicional});
    QStringList l;
    if (filas.size() != 1) return l;
    const db::Record& r = filas.front();
    for (int i = 0; i < r.count(); ++i) {
        const QVariant x = r.value(i);
        QString texto = x.isNull() ? QStringLiteral("<null>")
                        : x.typeId() == QMetaType::Double ? QString::number(x.toDouble(), 'g', 17)
                                                          : x.toString();
        l << r.names()[i] + "=" + texto;
    }
    return l;
}

// The row with its description replaced, as a save of that change alone leaves it.
QStringList conDescripcion(QStringList fila, Ventana v) {
    const QString campo = v == Ventana::Componentes ? QStringLiteral("Descripcion") : QStringLiteral("Descripción");
    for (QString& f : fila)
        if (f.startsWith(campo + "=")) f = campo + "=" + kDescripcionNueva;
    return fila;
}

class SinCambios : public ::testing::Test {
protected:
    void TearDown() override {
        compo.reset();
        adicionales.reset();
        catalogue::listacompo::descargar();
    }
    db::Database& base() { return app.base_datos(); }

    void poner(Ventana v, const QString& campo, const QVariant& valor) {
        if (v == Ventana::Componentes)
            base().exec(QStringLiteral("UPDATE {Componentes} SET {Componentes:%1} = ? WHERE {Componentes.Codigo} = ?")
                            .arg(campo),
                        {valor, kComponente});
        else
            base().exec(QStringLiteral("UPDATE {Componentes Adicionales} SET {Componentes Adicionales:%1} = ? WHERE "
                                       "{Componentes Adicionales.COMP_ID} = ?")
                            .arg(campo),
                        {valor, kAdicional});
    }

    // The window opened anew on the record, "&Modificar" pressed.
    void abrirYModificar(Ventana v) {
        compo.reset();
        adicionales.reset();
        if (v == Ventana::Componentes) {
            compo = std::make_unique<Compo>(app);
            compo->Form_Load();
            compo->Campo0(0)->setText(kComponente);
            compo->Encontrar_Click();
            activar(compo.get());
            clic(compo->Modificar());
            ASSERT_TRUE(compo->modificando());
        } else {
            adicionales = std::make_unique<frmComp_Adicionales>(app);
            adicionales->Form_Load();
            ASSERT_EQ(adicionales->tabla()->integer("COMP_ID"), kAdicional);
            activar(adicionales.get());
            clic(adicionales->Modificar());
            ASSERT_TRUE(adicionales->editando());
        }
    }
    // A field the cases leave alone, where the focus may rest: there a box under test shows
    // its value as it does once left.
    void apartarFoco(Ventana v) {
        enfocar(v == Ventana::Componentes ? static_cast<QWidget*>(compo->Grid1()) : adicionales->Text(2));
    }
    // The box that shows a field.
    QLineEdit* caja(Ventana v, const QString& campo) const {
        if (v == Ventana::Adicionales) return adicionales->MaskedEdit1();
        const QStringList campos{"Anchura", "N_Conta_Monofasicos", "Coste", "Altura", "N_Conta_Trifasicos"};
        return compo->Campo(int(campos.indexOf(campo)));
    }
    QLineEdit* descripcion(Ventana v) const { return v == Ventana::Componentes ? compo->Campo0(1) : adicionales->Text(3); }
    // The boxes the keyboard reaches while editing, in the window's Tab order.
    QList<QLineEdit*> cajasEditables(Ventana v) const {
        if (v == Ventana::Componentes)
            return {compo->Campo(0), compo->Campo(3), compo->Campo(1), compo->Campo(4), compo->Campo(2)};
        return {adicionales->Text(1), adicionales->Text(2), adicionales->Text(4), adicionales->Text(5),
                adicionales->MaskedEdit1()};
    }
    QPushButton* actualizar(Ventana v) const { return v == Ventana::Componentes ? compo->Actualizar() : adicionales->actualiza(); }
    bool editando(Ventana v) const { return v == Ventana::Componentes ? compo->editando() : adicionales->editando(); }

    prompts::ScriptedPrompts prompts;
    AplicacionPrueba app;
    std::unique_ptr<Compo> compo;
    std::unique_ptr<frmComp_Adicionales> adicionales;
};

}  // namespace

// Only the description changed, or every box entered and left without typing: every other
// field is stored exactly as it was. A height out of the usual asks for the height that will be
// stored; a width that its check refuses is refused whole, not cut.
TEST_F(SinCambios, SeGuardaExactamenteLoQueNoSeCambia) {
    struct Caso {
        const char* nombre;
        Ventana ventana;
        const char* campo;
        QVariant guardado;     // stored before the edit
        QString mostrado;      // what its box shows
        QString pregunta;      // the height question, answered Yes; none when empty
        QString aviso;         // the save's refusal; none when empty
        QString alEntrar = {};   // the notice its box gives once entered; none when empty
    };
    const auto C = Ventana::Componentes;
    const auto A = Ventana::Adicionales;
    const auto altura = [](const char* t) { return QStringLiteral("¿Está Seguro que la Altura es %1 ?").arg(t); };
    std::vector<Caso> casos = {
        {"altura de cinco cifras", C, "Altura", 12000, "12.000", altura("12.000"), {}},
        {"altura mayor", C, "Altura", 32767, "32.767", altura("32.767"), {}},
        {"altura de diez mil", C, "Altura", 10000, "10.000", altura("10.000"), {}},
        {"altura negativa", C, "Altura", -1000, "-1.000", altura("-1.000"), {}},
        {"altura menor", C, "Altura", -32768, "-32.768", altura("-32.768"), {}},
        {"altura usual", C, "Altura", 800, "800", {}, {}},
        {"anchura de cinco cifras", C, "Anchura", 12000, "12.000", {}, textos::kAnchuraMal},
        {"anchura negativa", C, "Anchura", -1000, "-1.000", {}, textos::kAnchuraMal},
    };
    // The same costs in both windows. One of more decimals than the box takes is taken rounded
    // once the box is entered, which the box says, and is stored as it came all the same.
    const struct {
        const char* nombre;
        QVariant guardado;
        const char* mostrado;
        QString alEntrar;
    } costes[] = {
        {"coste de cuatro decimales", 12.3456, "12,3456", {}},
        {"coste de céntimo y cuarto", 0.0125, "0,0125", {}},
        {"coste de menos de un céntimo", 0.004, "0,004", {}},
        {"coste de seis decimales", 123456.789012, "123456,789012",
         testing_support::coste::redondeo("123456,789012", "123456,789")},
        {"coste sin valor exacto en binario", 0.1 + 0.2, "0,30", {}},
        {"coste negativo", -5.0, "-5,00", {}},
        {"coste nulo", QVariant(), "0,00", {}},
    };
    for (Ventana v : {C, A})
        for (const auto& k : costes)
            casos.push_back({k.nombre, v, "Coste", k.guardado, k.mostrado, {}, {}, k.alEntrar});
    for (const Caso& c : casos)
        for (bool pasando : {false, true}) {
            SCOPED_TRACE(std::string(c.ventana == C ? "componente, " : "adicional, ") + c.nombre +
                         (pasando ? ", pasando por cada caja" : ", sólo la descripción"));
            // The sample's values, but for the field of the case.
            poner(Ventana::Componentes, "Anchura", 270);
            poner(Ventana::Componentes, "Altura", 300);
            poner(Ventana::Componentes, "Coste", 38.5);
            poner(Ventana::Adicionales, "Coste", 1.85);
            poner(c.ventana, c.campo, c.guardado);
            const QStringList antes = filaExacta(base(), c.ventana);
            ASSERT_FALSE(antes.isEmpty());
            abrirYModificar(c.ventana);
            apartarFoco(c.ventana);
            EXPECT_EQ(caja(c.ventana, c.campo)->text(), c.mostrado);
            prompts.clear();
            descripcion(c.ventana)->setText(kDescripcionNueva);
            if (pasando) {
                // Each box entered and left as Tab does, nothing typed, the window's events
                // handled in each as between two keys.
                for (QLineEdit* e : cajasEditables(c.ventana)) {
                    enfocar(e);
                    QApplication::processEvents();
                }
                enfocar(actualizar(c.ventana));
                EXPECT_EQ(caja(c.ventana, c.campo)->text(), c.mostrado);
            }
            if (!c.pregunta.isEmpty()) prompts.answer(Button::Yes);
            clic(actualizar(c.ventana));
            EXPECT_EQ(prompts.questions(), c.pregunta.isEmpty() ? QStringList() : QStringList{c.pregunta});
            QStringList avisos;
            if (pasando && !c.alEntrar.isEmpty()) avisos << c.alEntrar;
            if (!c.aviso.isEmpty()) avisos << c.aviso;
            EXPECT_EQ(prompts.messages(), avisos);
            EXPECT_EQ(editando(c.ventana), !c.aviso.isEmpty());
            EXPECT_EQ(filaExacta(base(), c.ventana), c.aviso.isEmpty() ? conDescripcion(antes, c.ventana) : antes);
            apartarFoco(c.ventana);
            EXPECT_EQ(caja(c.ventana, c.campo)->text(), c.mostrado);
        }
}

// A height typed into the components window: every height the field holds is taken, shown
// whole and named whole by the question; a figure that would take it beyond the field is
// refused as it is typed.
TEST_F(SinCambios, LaAlturaTecleadaSeGuardaEntera) {
    struct Caso {
        const char* tecleado;
        QString aviso;           // refuses the typing
        QString mostrado;        // once the box is left
        const char* pregunta;    // the number the question names, answered Yes; none when null
        int guardado;
    };
    const Caso casos[] = {
        {"12000", {}, "12.000", "12.000", 12000},
        {"32767", {}, "32.767", "32.767", 32767},
        {"-1000", {}, "-1.000", "-1.000", -1000},
        {"-32768", {}, "-32.768", "-32.768", -32768},
        {"32768", textos::kAlturaMal, "3.276", "3.276", 3276},
        {"-32769", textos::kAlturaMal, "-3.276", "-3.276", -3276},
        {"1-2", textos::kAlturaMal, "1", nullptr, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        poner(Ventana::Componentes, "Altura", 300);
        abrirYModificar(Ventana::Componentes);
        prompts.clear();
        testing_support::teclearEnCaja(compo->Campo(3), compo->Campo(0), testing_support::Entrada::Tab, c.tecleado,
                                       c.aviso, c.mostrado, prompts);
        if (c.pregunta) prompts.answer(Button::Yes);
        clic(compo->Actualizar());
        EXPECT_EQ(prompts.questions(),
                  c.pregunta ? QStringList{QStringLiteral("¿Está Seguro que la Altura es %1 ?").arg(c.pregunta)}
                             : QStringList());
        EXPECT_FALSE(compo->modificando());
        EXPECT_EQ(campo(base(), "Componentes", "Codigo", kComponente, "Altura").toInt(), c.guardado);
        EXPECT_EQ(compo->Campo(3)->text(), c.mostrado);
    }
}
