#include "reports/imprimir.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "board/program_state.h"
#include "database/codes.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/pasos/pasos.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/text/numeros.h"
#include "reports/exportacion.h"
#include "reports/layouts/listados.h"
#include "reports/listado_costes.h"
#include "reports/printer_setup.h"
#include "platform/pantalla/colocar.h"
#include "platform/pantalla/borde.h"
#include "platform/pantalla/teclado.h"

namespace reports {

const QString Imprimir::kSinPizarra = QStringLiteral("No tiene la pizarra cargada. No Puedo Imprimirla");
const QString Imprimir::kSinRegistros = QStringLiteral("No hay ningún registro para imprimir.");

namespace {

const QString kIntroduzcaOpcion = QStringLiteral("Introduzca Opción");

struct Listado {
    const char* opcion;  // caption of the option button
    QString informe;     // report file; empty: none (the board prints itself)
    const char* estado;  // status text on choosing it
};

const std::array<Listado, 7>& listados() {
    static const std::array<Listado, 7> l{{
        {"Compañias Eléctricas", informe::Companyias, "Imprimir listado de Compañias Eléctricas."},
        {"Componentes", informe::Componentes, "Imprimir listado de Componentes."},
        {"Comp. por Cía. Eléctrica", informe::ComponentesCompanyia,
         "Imprimir el listado de la Compañía Eléctrica seleccionada."},
        {"Tipos Componentes", informe::TiposComponentes, "Imprimir listado de Tipos de Componentes."},
        {"Listado de Costes", informe::Costes, "Imprimir listado de Elementos de la pizarra."},
        {"Esquema Pizarra", QString(), "Imprimir Esquema de la pizarra."},
        {"Componentes Adicionales", informe::Adicionales, "Imprimir listado de Componentes adicionales."},
    }};
    return l;
}

// The option buttons top to bottom.
constexpr std::array<int, 7> kOrdenOpciones{0, 1, 3, 2, 6, 4, 5};

// Keeps the dialog from hiding on deactivation while one of its runs is under way (its
// message boxes come and go inside the run).
class Ocupado {
public:
    explicit Ocupado(int& n) : n_(n) { ++n_; }
    ~Ocupado() { --n_; }

private:
    int& n_;
};

// A layout that reads the work tables is always run over the dialog's own rows.
bool leeTablaDeTrabajo(const QString& informe) {
    const report::Layout* l = report::generalRegistry().find(informe);
    return l && db::sameName(l->table, database::tables::Imprimir_Empresas);
}

}  // namespace

Imprimir::Imprimir(board::Aplicacion& app, QWidget* parent) : QDialog(parent), app_(app) {
    setWindowTitle(QStringLiteral("Listados"));
    setObjectName(QStringLiteral("Imprimir"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    pantalla::bordeFijo(*this);
    setModal(false);

    marco_ = new QGroupBox(QStringLiteral("Imprimir"), this);
    auto* columnaOpciones = new QVBoxLayout(marco_);
    for (int indice : kOrdenOpciones) {
        auto* boton = new QRadioButton(QString::fromUtf8(listados()[indice].opcion), marco_);
        boton->setObjectName(QStringLiteral("Int_imprimir_%1").arg(indice));
        opciones_[indice] = boton;
        columnaOpciones->addWidget(boton);
        connect(boton, &QRadioButton::clicked, this, [this, indice] { Int_Imprimir_Click(indice); });
    }

    // Each button answers to its underlined letter, which no other control of the dialog takes.
    const std::array<const char*, 4> textos{"&Configurar", "&Imprimir", "&Salir", "&Vista Previa"};
    for (int i = 0; i < 4; ++i) {
        auto* boton = new QPushButton(QString::fromUtf8(textos[i]), this);
        boton->setObjectName(QStringLiteral("Opciones_%1").arg(i));
        boton->setAutoDefault(false);
        boton->setDefault(false);
        botones_[i] = boton;
        connect(boton, &QPushButton::clicked, this, [this, i] { opciones_click(i); });
    }

    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->installEventFilter(this);
    connect(combo1_, &QComboBox::activated, this, [this] { mostrar_companyia(); });
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { mostrar_companyia(); });
    connect(combo1_, &QComboBox::editTextChanged, this, [this] { mostrar_companyia(); });

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setFrame(false);
    text1_->setFocusPolicy(Qt::NoFocus);
    QPalette colores = text1_->palette();
    colores.setColor(QPalette::Base, palette().color(QPalette::Button));
    colores.setColor(QPalette::Text, Qt::red);
    text1_->setPalette(colores);
    text1_->installEventFilter(this);

    for (QWidget* w : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(text1_)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(botones_[1]);
    derecha->addWidget(botones_[3]);
    derecha->addWidget(botones_[0]);
    derecha->addStretch();
    derecha->addWidget(combo1_);
    derecha->addStretch();
    derecha->addWidget(botones_[2]);

    // Tab goes as the controls stand on the screen: the options (one stop, the marked one;
    // the arrow keys move among them), then the buttons on the right from top to bottom.
    pantalla::ordenDeTabulacion(
        {opciones_[kOrdenOpciones.back()], botones_[1], botones_[3], botones_[0], combo1_, botones_[2]});

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(marco_, 0, 0);
    rejilla->addLayout(derecha, 0, 1);
    rejilla->addWidget(text1_, 1, 0, 1, 2);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    // Esc leaves as "Salir" does; each showing starts with the focus, shown, on the marked
    // option.
    pantalla::escapePulsa(*this, {botones_[2]});
    pantalla::focoVisibleAlAbrir(*this, [this]() -> QWidget* {
        for (QRadioButton* opcion : opciones_)
            if (opcion->isChecked()) return opcion;
        return nullptr;
    });

    report1_ = std::make_unique<report::ReportEngine>(database::layout());
    registrarListados();
    report1_->setDatabase(&app_.base_datos());

    // ---- the load ----
    prompts::mensaje_estado(QStringLiteral("Cargando el Formulario de Impresiones"), -1);
    rs_companyias_ = app_.base_datos().openTable(database::tables::Companyias_Electricas, QStringLiteral("PrimaryKey"));
    usuatmp_ = database::nuevaEtiquetaTrabajo();
    opciones_[1]->setChecked(true);
    Int_Imprimir_Click(1);
    primera_carga_ = true;
    Text1_DblClick();
    prompts::mensaje_estado(kIntroduzcaOpcion);
}

Imprimir::~Imprimir() = default;

// ---- channel and hidden boxes ----

void Imprimir::escribirLblprint(const QString& codigo) {
    if (codigo == lblprint_) return;
    lblprint_ = codigo;
    lblprint_Change();
}

void Imprimir::ponerTxtcia(const QString& codigo) { txtcia_ = codigo; }

void Imprimir::lblprint_Change() {
    const int codigo = static_cast<int>(text::redondearEntero(text::val(lblprint_)));
    Int_Imprimir_Click(codigo);
    if (codigo == 7)
        ejecutar(0);
    else if (codigo != -1)
        ejecutar(3);
    // Run from the menus, the dialog stays hidden: the hint of the listing it chose ends with
    // the run.
    const bool pista = codigo >= 0 && codigo <= 6 &&
                       prompts::textoEstado() == QString::fromUtf8(listados()[codigo].estado);
    if (pista && !isVisible()) prompts::mensaje_estado(QString());
}

void Imprimir::mostrar() {
    showNormal();
    raise();
    activateWindow();
}

// ---- choosing ----

void Imprimir::Int_Imprimir_Click(int index) {
    const bool companyia = index == 2;
    combo1_->setVisible(companyia);
    text1_->setVisible(companyia);
    if (index >= 0 && index <= 6) {
        const Listado& l = listados()[index];
        if (!l.informe.isEmpty()) report1_->setReportFileName(ruta_aplicacion(app_.estado().ruta_app, l.informe));
        prompts::mensaje_estado(QString::fromUtf8(l.estado));
    }
    listado_actual_ = index;
}

void Imprimir::mostrar_companyia() {
    try {
        if (rs_companyias_ && rs_companyias_->seek(QStringLiteral("="), {combo1_->currentText()}))
            text1_->setText(rs_companyias_->text(QStringLiteral("Descripcion")));
        else
            text1_->clear();
    } catch (...) {
    }
}

void Imprimir::Text1_DblClick() {
    try {
        combo1_->clear();
    } catch (...) {
    }
    pasos::leyendo([&] {
        const QVector<db::Record> filas = app_.base_datos().select(
            QStringLiteral("SELECT {Companyias_Electricas:Codigo}, {Companyias_Electricas:Descripcion} FROM "
                           "{Companyias_Electricas} ORDER BY {Companyias_Electricas.Codigo}"));
        for (const db::Record& r : filas) combo1_->addItem(r.text(QStringLiteral("Codigo")));
    });
    if (primera_carga_ && combo1_->count() > 0) combo1_->setCurrentIndex(0);
    primera_carga_ = false;
}

// ---- window events ----

void Imprimir::Form_Activate() { prompts::mensaje_estado(kIntroduzcaOpcion); }

void Imprimir::Form_Deactivate() {
    prompts::mensaje_estado(QStringLiteral("Listo"));
    hide();
}

void Imprimir::Form_Unload() {
    if (descargado_) return;
    descargado_ = true;
    try {
        rs_companyias_.reset();
    } catch (...) {
    }
    try {
        borrar_filas(app_.base_datos(), usuatmp_);
    } catch (...) {
    }
    prompts::mensaje_estado(QStringLiteral("Listo "));
}

void Imprimir::closeEvent(QCloseEvent* event) {
    if (descargado_) {
        event->accept();
        return;
    }
    // Closed by the user: it only hides, as when another window becomes active, and keeps its
    // rows until the shut-down.
    event->ignore();
    Form_Deactivate();
}

void Imprimir::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        // The window that lost the activation hears of it after this one has gained it, and
        // may write the status line (the palette's leaving writes the board's mode): the
        // status of this activation comes once those have run.
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow()) Form_Activate();
        });
        return;
    }
    // Another window of the program came to the front (not another program, nor a box of a
    // run of this dialog).
    QWidget* activa = QApplication::activeWindow();
    if (isVisible() && ocupado_ == 0 && activa && activa != this) Form_Deactivate();
}

void Imprimir::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button that has the focus, as Space does; elsewhere it does nothing,
    // the dialog having no default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        for (QPushButton* boton : botones_)
            if (boton->hasFocus() && boton->isEnabled()) boton->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Imprimir::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centrado_) return;
    centrado_ = true;
    pantalla::centrarSobrePrincipal(*this);
}

bool Imprimir::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == text1_) {
        if (evento->type() == QEvent::MouseButtonDblClick) {
            Text1_DblClick();
            return true;
        }
        if (evento->type() == QEvent::FocusIn) {
            combo1_->setFocus();
            return true;
        }
    } else if (objeto == combo1_) {
        if (evento->type() == QEvent::FocusIn) {
            prompts::mensaje_estado(QStringLiteral("Introduzca el Código de la Compañía Eléctrica"));
            mostrar_companyia();
        } else if (evento->type() == QEvent::FocusOut) {
            mostrar_companyia();
            // The hint of the options, when the focus goes on to another control of the
            // dialog; not when the dialog loses the activation (it hides then, leaving "Listo"
            // on the status line) nor when the box opens its own list.
            const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
            if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
                prompts::mensaje_estado(kIntroduzcaOpcion);
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---- running ----

void Imprimir::opciones_click(int index) {
    // Listing 2 run from the dialog lists the company chosen in its own box.
    if ((index == 1 || index == 3) && listado_actual_ == 2) txtcia_ = combo1_->currentText();
    ejecutar(index);
}

void Imprimir::informar(const QString& texto) {
    prompts::aviso(QStringLiteral("Error : ") + texto);
    quitarReloj();
}

void Imprimir::ponerReloj() {
    if (reloj_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    reloj_ = true;
}

void Imprimir::quitarReloj() {
    if (!reloj_) return;
    QApplication::restoreOverrideCursor();
    reloj_ = false;
}

void Imprimir::ejecutar(int index) {
    Ocupado ocupado(ocupado_);
    const Informar aviso = [this](const QString& t) { informar(t); };
    auto paso = [&](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            aviso(textoDeFallo(e));
        }
    };
    board::EstadoPrograma& estado = app_.estado();

    if (index == 2) {
        // The window the dialog leaves for becomes active: the dialog's text goes with it.
        Form_Deactivate();
        return;
    }
    if (index == 0) {
        // The printer set-up comes to the front, and the dialog hides as it does whenever
        // another window of the program becomes active.
        if (isVisible()) Form_Deactivate();
        paso([&] { Form1::mostrar(estado); });
        return;
    }
    if (index != 1 && index != 3) return;

    // An export set up for a cost listing belongs to this run alone, whether or not the run
    // gets as far as the export.
    const bool exportar = listado_actual_ == 4 && estado.exportar_fichero != 0;
    if (listado_actual_ == 4) estado.exportar_fichero = 0;

    board::VentanaPizarra* pizarra = nullptr;
    if (listado_actual_ == 4 || listado_actual_ == 5) {
        bool cargada = false;
        paso([&] {
            cargada = !app_.principal().pizarras().isEmpty();
            pizarra = app_.principal().pizarraActiva();
        });
        if (!cargada || !pizarra) {
            prompts::aviso(kSinPizarra);
            return;
        }
    }

    paso([&] { report1_->setDataFile(ruta_aplicacion(estado.ruta_app, QStringLiteral("Vane.mdb"))); });
    paso([&] {
        report1_->setDestination(index == 3 ? report::ReportEngine::ToWindow : report::ReportEngine::ToPrinter);
    });
    paso([&] {
        report1_->setSelection(leeTablaDeTrabajo(report1_->reportFileName()) ? seleccionEtiqueta(usuatmp_)
                                                                             : report::Selection{});
    });

    switch (listado_actual_) {
        case 4:
            ponerReloj();
            if (!construir_listado_costes(app_.base_datos(), estado, *pizarra, usuatmp_, aviso)) {
                quitarReloj();
                return;
            }
            break;
        case 5:
            hide();
            paso([&] { pizarra->escribirActuar(QStringLiteral("0")); });
            paso([&] { pizarra->escribirActuar(QStringLiteral("4")); });
            return;
        case 2:
            if (!rellenar_companyia()) return;
            break;
        default:
            break;
    }
    quitarReloj();

    paso([&] {
        report1_->setFormula(QString(), QString());
        if (report1_->reportFileName() == ruta_aplicacion(estado.ruta_app, informe::Costes)) {
            report1_->setFormula(kFormulaProyecto, QStringLiteral("Proyecto: ") + estado.nombre_archivo);
            // The boxes the listing could not count, said in every copy of it.
            const QString sin_contar = pizarra ? texto_sin_contar(app_.base_datos(), pizarra->modelo()) : QString();
            if (!sin_contar.isEmpty()) report1_->setFormula(kFormulaSinContar, sin_contar);
        }
    });
    paso([&] { report1_->setAction(1); });

    if (exportar) exportar_listado(*report1_, estado, aviso);
}

bool Imprimir::rellenar_companyia() {
    db::Database& base = app_.base_datos();
    try {
        db::Transaction transaccion(base);
        borrar_filas(base, usuatmp_);
        base.execMany(
            QStringLiteral(
                "INSERT INTO {Imprimir_Empresas} ({Imprimir_Empresas:Companyias_Electricas_Descripcion}, "
                "{Imprimir_Empresas:Opcion}, {Imprimir_Empresas:Codigo}, {Imprimir_Empresas:Componentes_Descripcion}, "
                "{Imprimir_Empresas:Tipo_Componente}, {Imprimir_Empresas:N_Conta_Monofasicos}, "
                "{Imprimir_Empresas:N_Conta_Trifasicos}, {Imprimir_Empresas:Coste}, {Imprimir_Empresas:Codigo_QZ}, "
                "{Imprimir_Empresas:Directorio}, {Imprimir_Empresas:Altura}, {Imprimir_Empresas:Anchura}, "
                "{Imprimir_Empresas:Usuario}) "
                "SELECT {Companyias_Electricas.Descripcion}, {Componentes_Lineas.Opcion}, {Componentes.Codigo}, "
                "{Componentes.Descripcion}, {Componentes.Tipo_Componente}, {Componentes.N_Conta_Monofasicos}, "
                "{Componentes.N_Conta_Trifasicos}, {Componentes.Coste}, {Componentes.Codigo_QZ}, "
                "{Componentes.Directorio}, {Componentes.Altura}, {Componentes.Anchura}, ? "
                "FROM {Companyias_Electricas} INNER JOIN {Componentes_Lineas} ON {Companyias_Electricas.Codigo} = "
                "{Componentes_Lineas.Companyia} INNER JOIN {Componentes} ON {Componentes_Lineas.Codigo} = "
                "{Componentes.Codigo} WHERE {Companyias_Electricas.Codigo} = ? ORDER BY {Componentes_Lineas.Codigo}"),
            {usuatmp_, txtcia_});
        transaccion.commit();
    } catch (const std::exception& e) {
        informar(textoDeFallo(e));
    }

    bool hay = false;
    try {
        hay = hay_filas(base, usuatmp_);
    } catch (const std::exception& e) {
        informar(textoDeFallo(e));
    }
    if (!hay) {
        prompts::aviso(kSinRegistros);
        return false;
    }
    return true;
}

}  // namespace reports
