#include "board_window/entrada.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "board/board_model.h"
#include "board/numero_texto.h"
#include "board/program_state.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "database/colocacion_qt.h"
#include "database/placement.h"
#include "platform/cajas/cajas.h"
#include "platform/db/database.h"
#include "platform/pasos/pasos.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/text/numeros.h"
#include "platform/pantalla/borde.h"

namespace board_window {

namespace {

using pasos::saltando;

// Each caption answers to Alt and its underlined letter by going to its box.
const QString kLabels[3] = {QStringLiteral("&Monofásicos"), QStringLiteral("&Trifásicos"), QStringLiteral("Act. / &Rea.")};
const QString kAyudas[3] = {kAyudaMono, kAyudaTri, kAyudaActRea};
const QString kRechazosCuenta[3] = {kCuentaMono, kCuentaTri, kCuentaActRea};
const QString kBanderas[3] = {QStringLiteral("P_Num_Mono"), QStringLiteral("P_Num_Tri"), QStringLiteral("P_Uni_Act_Rea")};

}  // namespace

Entrada::Entrada(board::Aplicacion& app, std::function<Pizarra*()> crearPizarra, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      app_(app),
      crear_pizarra_(std::move(crearPizarra)) {
    setWindowTitle(kCaptionEntrada);
    pantalla::bordeFijo(*this);
    setObjectName(QStringLiteral("Entrada"));
    setModal(false);

    auto* capa = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    auto* etiqueta_cia = new QLabel(QStringLiteral("Cía. &Eléctrica"), this);
    combo_ = new QComboBox(this);
    etiqueta_cia->setBuddy(combo_);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    texto1_ = new QLineEdit(this);
    texto1_->setObjectName(QStringLiteral("Text1"));
    texto1_->setReadOnly(true);
    texto1_->setFrame(false);
    texto1_->setFocusPolicy(Qt::ClickFocus);
    {
        QPalette pal = texto1_->palette();
        pal.setColor(QPalette::Base, QColor(192, 192, 192));
        pal.setColor(QPalette::Text, QColor(255, 0, 0));
        texto1_->setPalette(pal);
    }
    rejilla->addWidget(etiqueta_cia, 0, 0);
    rejilla->addWidget(combo_, 0, 1);
    rejilla->addWidget(texto1_, 1, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        etiquetas_[i] = new QLabel(kLabels[i], this);
        campos_[i] = new QLineEdit(QStringLiteral("0"), this);
        campos_[i]->setObjectName(QStringLiteral("Campo%1").arg(i));
        campos_[i]->setAlignment(Qt::AlignRight);
        etiquetas_[i]->setBuddy(campos_[i]);
        // A count is a whole number: digits only, anything else refused at once.
        new cajas::CajaEntera(campos_[i], 0, kRechazosCuenta[i]);
        arriba_[i] = new QToolButton(this);
        abajo_[i] = new QToolButton(this);
        arriba_[i]->setArrowType(Qt::UpArrow);
        abajo_[i]->setArrowType(Qt::DownArrow);
        arriba_[i]->setFixedSize(18, 11);
        abajo_[i]->setFixedSize(18, 11);
        arriba_[i]->setFocusPolicy(Qt::NoFocus);
        abajo_[i]->setFocusPolicy(Qt::NoFocus);
        auto* spin = new QVBoxLayout;
        spin->setSpacing(0);
        spin->addWidget(arriba_[i]);
        spin->addWidget(abajo_[i]);
        // A count row that the company does not ask for is hidden but keeps its place, so
        // that no control moves under the mouse when the company changes.
        for (QWidget* w : std::initializer_list<QWidget*>{etiquetas_[i], campos_[i], arriba_[i], abajo_[i]}) {
            QSizePolicy sp = w->sizePolicy();
            sp.setRetainSizeWhenHidden(true);
            w->setSizePolicy(sp);
        }
        rejilla->addWidget(etiquetas_[i], 2 + i, 0);
        rejilla->addWidget(campos_[i], 2 + i, 1);
        rejilla->addLayout(spin, 2 + i, 2);
        connect(arriba_[i], &QToolButton::clicked, this, [this, i] { Spin1_SpinUp(i); });
        connect(abajo_[i], &QToolButton::clicked, this, [this, i] { Spin1_SpinDown(i); });
    }
    capa->addLayout(rejilla);
    auto* botones = new QHBoxLayout;
    // Enter moves on between the controls: the buttons answer to Space and to Alt and their
    // underlined letter.
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    aceptar->setObjectName(QStringLiteral("Aceptar"));
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    aceptar->setAutoDefault(false);
    cancelar->setAutoDefault(false);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    capa->addLayout(botones);
    capa->setSizeConstraint(QLayout::SetFixedSize);

    connect(aceptar, &QPushButton::clicked, this, [this] { Aceptar_Click(); });
    connect(cancelar, &QPushButton::clicked, this, &Entrada::Cancelar_Click);
    connect(combo_, &QComboBox::editTextChanged, this, [this] { mostrar_companyia(); });
    connect(combo_, &QComboBox::activated, this, [this] { mostrar_companyia(); });

    // Keys are seen by the dialog before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    // The opening.
    prompts::mensaje_estado(kCargandoEntrada, -1);
    primer_llenado_ = true;
    llenar_companyias();
}

// The controls outlive this part of the dialog: while the rest of it is taken down, the
// company box can still lose the focus and report a choice. Nothing of the dialog may run
// then, so the controls' signals are cut first.
Entrada::~Entrada() {
    for (QObject* control : findChildren<QObject*>()) QObject::disconnect(control, nullptr, this, nullptr);
}

std::optional<db::Record> Entrada::buscarCompania(const QString& codigo) const {
    return app_.base_datos().selectOne(
        QStringLiteral("SELECT * FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = ?"), {codigo});
}

void Entrada::llenar_companyias() {
    saltando([&] { combo_->clear(); });
    pasos::leyendo([&] {
        const auto filas = app_.base_datos().select(QStringLiteral(
            "SELECT {Companyias_Electricas.Codigo} AS Codigo FROM {Companyias_Electricas} ORDER BY {Companyias_Electricas.Codigo}"));
        QStringList codigos;
        for (const auto& f : filas) codigos << f.text(QStringLiteral("Codigo"));
        combo_->addItems(codigos);
    });
    if (primer_llenado_) {
        if (combo_->count() > 0) {
            combo_->setCurrentIndex(0);
            combo_->setEditText(combo_->itemText(0));
            mostrar_companyia();
        }
    } else {
        // A list filled again leaves the box empty, as emptying it did.
        combo_->setCurrentIndex(-1);
        combo_->setEditText(QString());
    }
    primer_llenado_ = false;
}

void Entrada::ponerFilaVisible(int i, bool visible) {
    etiquetas_[i]->setVisible(visible);
    campos_[i]->setVisible(visible);
    arriba_[i]->setVisible(visible);
    abajo_[i]->setVisible(visible);
}

bool Entrada::filaVisible(int i) const { return !campos_[i]->isHidden(); }

void Entrada::mostrar_companyia() {
    try {
        const auto fila = buscarCompania(combo_->currentText());
        if (!fila) {
            texto1_->clear();
            return;
        }
        for (int i = 0; i < 3; ++i) ponerFilaVisible(i, fila->yes(kBanderas[i]));
        texto1_->setText(fila->text(QStringLiteral("Descripcion")));
    } catch (const std::exception&) {
    }
}

void Entrada::Campo_GotFocus(int i) {
    campos_[i]->clear();
    prompts::mensaje_estado(kAyudas[i]);
}

void Entrada::Campo_LostFocus(int i) {
    const QString t = campos_[i]->text();
    double v = 0;
    if (!board::es_numero(t, &v))
        campos_[i]->setText(QStringLiteral("0"));
    else if (v < 0)
        campos_[i]->setText(QStringLiteral("0"));
    else if (v > 200)
        campos_[i]->setText(QStringLiteral("200"));
}

void Entrada::Spin1_SpinUp(int i) {
    const QString t = campos_[i]->text();
    if (t.isEmpty()) return;
    double v = 0;
    if (!board::es_numero(t, &v))
        campos_[i]->setText(QStringLiteral("0"));
    else if (v >= 200)
        campos_[i]->setText(QStringLiteral("200"));
    else if (v <= 0)
        campos_[i]->setText(QStringLiteral("1"));
    else
        campos_[i]->setText(board::texto_de(v + 1));
    campos_[i]->update();
}

void Entrada::Spin1_SpinDown(int i) {
    double v = 0;
    if (!board::es_numero(campos_[i]->text(), &v) || v <= 0)
        campos_[i]->setText(QStringLiteral("0"));
    else if (v > 200)
        campos_[i]->setText(QStringLiteral("199"));
    else
        campos_[i]->setText(board::texto_de(v - 1));
    campos_[i]->update();
}

void Entrada::Cancelar_Click() { cerrarDialogo(); }

void Entrada::cerrarDialogo() {
    if (cerrado_) return;
    cerrado_ = true;
    auto& e = app_.estado();
    saltando([&] { app_.principal().ponerMarca(board::VentanaPrincipal::Marca::Automatico, false); });
    if (e.rs_configuracion) {
        database::ColocacionQt posicion(*this);
        saltando([&] { database::guardarPosicion(*e.rs_configuracion, kCaptionEntrada, posicion); });
    }
    prompts::mensaje_estado(QString());
    hide();
    emit cerrado();
}

void Entrada::closeEvent(QCloseEvent* e) {
    cerrarDialogo();
    e->accept();
}

// Escape closes the dialog as its close box does, with the same closing steps.
void Entrada::reject() { cerrarDialogo(); }

Pizarra* Entrada::Aceptar_Click() { return hacerPizarra(true); }

Pizarra* Entrada::pizarraParaProyecto() { return hacerPizarra(false); }

Pizarra* Entrada::hacerPizarra(bool disenyar) {
    // A message of a run under way keeps its own event loop turning, which still lets the
    // button be pressed (through the accessibility interface, for one): a second run inside
    // the first would make a second board and show every message twice.
    if (en_marcha_) return nullptr;
    en_marcha_ = true;
    // Messages, the design and the zoom turn the event loop: the dialog may be closed and
    // deleted meanwhile (the main window closing, for one). What the run needs after those
    // points is kept here, and the dialog is touched only while it still exists.
    QPointer<Entrada> dialogo(this);
    board::Aplicacion& app = app_;
    const std::function<Pizarra*()> crear = crear_pizarra_;
    auto& e = app.estado();
    auto& pr = app.principal();
    auto& paleta = app.opciones();
    std::optional<prompts::CursorEspera> reloj(std::in_place);
    auto terminar = [&](Pizarra* resultado) {
        if (dialogo) en_marcha_ = false;
        return resultado;
    };

    paleta.ponerNomArchivo(QString());
    const auto fila = buscarCompania(combo_->currentText());
    // A project brings its own company and boxes: the dialog's company and counts are no
    // concern of it, and are not checked.
    if (!fila && disenyar) {
        prompts::aviso(kEspecifiqueCompania);
        if (dialogo) combo_->setFocus();
        return terminar(nullptr);
    }
    QString cuentas[3] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    if (disenyar) {
        for (int i = 0; i < 3; ++i)
            if (!fila->yes(kBanderas[i])) campos_[i]->setText(QStringLiteral("0"));
        for (int i = 0; i < 3; ++i)
            if (text::val(campos_[i]->text()) < 0) campos_[i]->setText(QStringLiteral("0"));
        for (int i = 0; i < 3; ++i) cuentas[i] = campos_[i]->text();
    }
    const QString codigo = fila ? fila->text(QStringLiteral("Codigo")) : QString();

    QPointer<Pizarra> pizarra(crear());
    if (!pizarra) return terminar(nullptr);
    const QString nombre = pizarra->caption();
    double total = 0;
    for (const QString& c : cuentas) total += text::val(c);
    pizarra->modelo().cap_element = board::texto_de(total);
    pr.ponerBtnCentrar(true);
    if (fila) paleta.ponerCia(codigo);
    e.nom_archiold.clear();
    if (pizarra)
        for (int i = 0; i < 3; ++i) pizarra->modelo().elementos[i] = cuentas[i];

    if (disenyar && pizarra) pizarra->escribirActuar(orden::Disenyar);
    reloj.reset();

    if (!pizarra || pizarra->estaCerrada()) {
        // The design failed and the board closed itself. The board comes back empty under the
        // same name, for the same company, before anything below acts on the active board, so
        // that the zoom and the layout switch reach it and no other open board.
        paleta.ponerNomArchivo(nombre);
        if (fila) paleta.ponerCia(codigo);
        e.nom_archiold.clear();
        pizarra = crear();
        if (pizarra) pizarra->modelo().guardado = true;
    }

    pr.lstZoom_Click();
    if (dialogo) cerrarDialogo();
    if (!pizarra) return terminar(nullptr);
    pizarra->modelo().label4 = kVerdadero;
    paleta.ponerAutomatico(0, true);
    if (pizarra) pr.activarPizarra(pizarra);
    return terminar(pizarra);
}

bool Entrada::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter moves on to the next control, as Tab does.
            focusNextChild();
            return true;
        }
        // The description box takes no typing.
        if (objeto == texto1_ && !k->text().isEmpty()) return true;
        break;
    }
    case QEvent::KeyRelease:
        if (objeto == combo_ || objeto == combo_->lineEdit()) mostrar_companyia();
        break;
    case QEvent::FocusIn: {
        if (objeto == combo_ || objeto == combo_->lineEdit()) {
            prompts::mensaje_estado(kAyudaCompania);
            mostrar_companyia();
        }
        // The dialog deactivated by a message (a refused key) and activated again is no
        // entering of a count box, which would empty it.
        const bool sistema = cajas::focoDeSistema(static_cast<QFocusEvent*>(evento));
        for (int i = 0; i < 3; ++i)
            if (objeto == campos_[i] && !sistema) Campo_GotFocus(i);
        break;
    }
    case QEvent::FocusOut:
        if (objeto == combo_ || objeto == combo_->lineEdit()) mostrar_companyia();
        // Its context menu opening, or the message of a refused key, leaves the count being
        // typed in.
        for (int i = 0; i < 3; ++i)
            if (objeto == campos_[i] && cajas::dejaLaCaja(static_cast<QFocusEvent*>(evento), campos_[i]))
                Campo_LostFocus(i);
        break;
    case QEvent::MouseButtonDblClick:
        if (objeto == texto1_) {
            llenar_companyias();
            return true;
        }
        break;
    default: break;
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace board_window
