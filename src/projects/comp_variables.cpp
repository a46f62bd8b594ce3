#include "projects/comp_variables.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "board/aplicacion.h"
#include "board/program_state.h"
#include "database/layout.h"
#include "platform/cajas/cajas.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"
#include "platform/sheet/sheet.h"
#include "platform/text/formato.h"
#include "platform/text/numeros.h"
#include "projects/almacen.h"
#include "platform/pantalla/colocar.h"
#include "platform/pantalla/rotulos.h"
#include "platform/pantalla/borde.h"

namespace projects {

const QString FrmCompVariables::kCaption = QStringLiteral("Componentes Variables");
const QString FrmCompVariables::kPrincipio = QStringLiteral("Principio de Fichero");
const QString FrmCompVariables::kFinal = QStringLiteral("Final de Fichero");
const QString FrmCompVariables::kVacio = QStringLiteral("Fichero Vacio. Añadir elementos.");
const QString FrmCompVariables::kErrorInsertando = QStringLiteral("Error insertando el elemento");
const QString FrmCompVariables::kPreguntaBorrar = QStringLiteral("¿Desea Borrar el Registro Actual?");

namespace {

const QString kTabla = QString::fromLatin1(database::tables::Project);
// The quantity box: four digit positions, "_" for an empty one.
const QString kMascaraCantidad = QStringLiteral("0000;_");
constexpr int kCifrasCantidad = 4;
const QString kRechazoCantidad = QStringLiteral("Introduzca la Cantidad correctamente: sólo cifras, sin decimales.");
const QString kCantidadCuatroCifras = QStringLiteral("Introduzca la Cantidad correctamente: cuatro cifras como mucho.");
constexpr int kLineaMaxima = 32767;

// The characters typed into the description and the type boxes, as into the reference box the
// characters of its field.
constexpr int kLargoTexto = 50;
constexpr int kLargoReferencia = 12;

// A field of a row as it is stored, a null (or a field the row lacks) as an empty QVariant.
QVariant valorCampo(const db::Record& r, const char* campo) {
    const QString nombre = QLatin1String(campo);
    return r.contains(nombre) && !r.isNull(nombre) ? r.value(nombre) : QVariant();
}

// A text stored as it stands; an empty text leaves the field empty, as the table does.
QVariant valorTexto(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

}  // namespace

FrmCompVariables::FrmCompVariables(board::Aplicacion& app, QWidget* parent)
    : QDialog(parent), app_(app) {
    setWindowTitle(kCaption);
    pantalla::bordeFijo(*this);
    setFixedSize(sheet::aPixeles(7305, this), sheet::aPixeles(4950, this, true));
    auto px = [this](int x, int y, int w, int h) { return sheet::aPixeles(QRect(x, y, w, h), this); };

    auto* cabecera = new QLabel(QStringLiteral("COMPONENTES VARIABLES"), this);
    cabecera->setGeometry(px(0, 0, 7305, 600));
    cabecera->setAlignment(Qt::AlignCenter);
    cabecera->setFrameShape(QFrame::Panel);
    cabecera->setFrameShadow(QFrame::Raised);
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    negrita.setPointSizeF(negrita.pointSizeF() * 1.3);
    cabecera->setFont(negrita);

    auto caja = [&](const QString& etiqueta, int y, int ancho) {
        auto* l = new QLabel(etiqueta, this);
        l->setGeometry(px(240, y, 1320, 315));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* e = new QLineEdit(this);
        e->setGeometry(px(1680, y, ancho, 315));
        e->installEventFilter(this);
        return e;
    };
    txt_nombre_ = caja(QStringLiteral("Referencia:"), 840, 1800);
    txt_nombre_->setMaxLength(kLargoReferencia);
    txt_descripcion_ = caja(QStringLiteral("Descripción:"), 1290, 5280);
    txt_descripcion_->setMaxLength(kLargoTexto);
    txt_tipo_ = caja(QStringLiteral("Tipo:"), 1740, 5280);
    txt_tipo_->setMaxLength(kLargoTexto);
    for (QLineEdit* t : {txt_nombre_, txt_descripcion_, txt_tipo_}) guardados_ << new cajas::ValorGuardado(t);
    masked1_ = caja(QStringLiteral("Cantidad:"), 2190, 900);
    cantidad_ =
        new cajas::CajaEntera(masked1_, kCifrasCantidad, kRechazoCantidad, kMascaraCantidad, kCantidadCuatroCifras);
    masked2_ = caja(QStringLiteral("Coste:"), 2640, 1800);
    coste_ = std::make_unique<cajas::CajaImporte>(
        masked2_, database::campoDe(database::tables::Project, QStringLiteral("Coste")).kind);
    // Sized for four places and for an amount of some figures, each box grows to the right to
    // show whole what it shows (a stored quantity shown whole, 8388607,5; an amount of fifteen
    // figures), as far as the description box reaches; what even that cannot hold shows from
    // its first figure.
    for (QLineEdit* numero : {masked1_, masked2_}) cajas::crecerConElTexto(numero, txt_descripcion_);

    auto panel = [&]() {
        auto* f = new QFrame(this);
        f->setGeometry(px(240, 3150, 6825, 600));
        return f;
    };
    auto boton = [&](QFrame* f, const QString& texto, int i, auto manejador) {
        auto* b = new QPushButton(texto, f);
        b->setGeometry(sheet::aPixeles(QRect(i * 1365, 60, 1305, 480), this));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, manejador);
        return b;
    };
    fram_editar_ = panel();
    modificar_ = boton(fram_editar_, QStringLiteral("&Modificar"), 0, [this] { Modificar_Click(); });
    // "&Encontrar" has no work of its own in this editor.
    encontrar_ = boton(fram_editar_, QStringLiteral("&Encontrar"), 1, [] {});
    anyadir_ = boton(fram_editar_, QStringLiteral("&Añadir"), 2, [this] { Anyadir_Click(); });
    borrar_ = boton(fram_editar_, QStringLiteral("&Borrar"), 3, [this] { Borrar_Click(); });
    salir_ = boton(fram_editar_, QStringLiteral("&Salir"), 4, [this] { Salir_Click(); });
    fram_actualizar_ = panel();
    actualiza_ = boton(fram_actualizar_, QStringLiteral("&Actualizar"), 1, [this] { actualiza_Click(); });
    cancelar_ = boton(fram_actualizar_, QStringLiteral("&Cancelar"), 3, [this] { Cancelar_Click(); });
    fram_actualizar_->hide();

    // The status panel with the navigation buttons: previous and "<<" on the left, ">>" and
    // next on the right, the notices in the middle.
    auto* pie = new QFrame(this);
    pie->setFrameShape(QFrame::Panel);
    pie->setFrameShadow(QFrame::Sunken);
    pie->setGeometry(px(0, 4050, 7305, 480));
    const int anchoBoton = 600;
    const QRect sitios[4] = {QRect(660, 30, anchoBoton, 420), QRect(30, 30, anchoBoton, 420),
                             QRect(7305 - 30 - anchoBoton, 30, anchoBoton, 420),
                             QRect(7305 - 60 - 2 * anchoBoton, 30, anchoBoton, 420)};
    for (int i = 0; i < 4; ++i) {
        direc_[i] = new QPushButton(pie);
        direc_[i]->setGeometry(sheet::aPixeles(sitios[i], this));
        direc_[i]->setAutoDefault(false);
        connect(direc_[i], &QPushButton::clicked, this, [this, i] { Direc_Click(i); });
    }
    // The navigation buttons follow the panels in the Tab order, left to right as they stand.
    setTabOrder(cancelar_, direc_[1]);
    setTabOrder(direc_[1], direc_[0]);
    setTabOrder(direc_[0], direc_[3]);
    setTabOrder(direc_[3], direc_[2]);
    direc_[0]->setText(QStringLiteral("<<"));
    direc_[3]->setText(QStringLiteral(">>"));
    direc_[1]->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    direc_[2]->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    estado_ = new QLabel(pie);
    estado_->setGeometry(px(1320, 30, 7305 - 2 * 1320, 420));
    estado_->setAlignment(Qt::AlignCenter);

    // While browsing, the boxes whose guard sends the focus to "&Modificar" are left out of
    // the Tab order, so that the keyboard reaches the buttons and the navigation.
    for (QWidget* w : {static_cast<QWidget*>(txt_descripcion_), static_cast<QWidget*>(txt_tipo_),
                       static_cast<QWidget*>(masked1_), static_cast<QWidget*>(masked2_)})
        camposDeEdicion_.anyadir(w);

    // Escape is the way out the editor shows: "&Cancelar" while a row is edited (what was
    // typed is not stored and the editor stays), "&Salir" while browsing.
    pantalla::escapePulsa(*this, {cancelar_, salir_});
}

FrmCompVariables::~FrmCompVariables() = default;

QPushButton* FrmCompVariables::Direc(int index) const { return index >= 0 && index < 4 ? direc_[index] : nullptr; }

std::optional<int> FrmCompVariables::lineaActual() const {
    if (actual_ < 0 || actual_ >= lineas_.size()) return std::nullopt;
    return lineas_[actual_];
}

void FrmCompVariables::mostrar(board::Aplicacion& app) {
    FrmCompVariables editor(app, app.principal().ventana());
    if (!editor.Form_Load()) return;
    pantalla::rotulosALaMedida(editor);
    pantalla::ajustarRotulos(editor);
    pantalla::centrarSobrePrincipal(editor);
    editor.exec();
}

bool FrmCompVariables::Form_Load() {
    nombre_ = nombre_variables(app_.estado().nombre_proyecto);
    lineas_.clear();
    actual_ = -1;
    ultima_linea_ = 0;
    try {
        const auto filas = app_.base_datos().select(
            QStringLiteral("SELECT {Project.Linea} AS linea FROM {Project} WHERE {Project.Nombre} = ? "
                           "ORDER BY {Project.Linea}"),
            {nombre_});
        for (const auto& r : filas) {
            const int linea = r.integer(QStringLiteral("linea"));
            lineas_.append(linea);
            if (linea > ultima_linea_) ultima_linea_ = linea;
        }
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoError + e.text());
        return false;
    }
    if (!lineas_.isEmpty()) actual_ = 0;
    if (ultima_linea_ != 0) cargar_campos();
    modoConsulta();
    estado_->clear();
    return true;
}

void FrmCompVariables::cargar_campos() {
    const auto linea = lineaActual();
    if (!linea) return;
    std::optional<db::Record> fila;
    try {
        fila = app_.base_datos().selectOne(
            QStringLiteral("SELECT {Project:Codigo}, {Project:Descripcion}, {Project:Tipo}, {Project:Cantidad}, "
                           "{Project:Coste} FROM {Project} WHERE {Project.Nombre} = ? AND {Project.Linea} = ?"),
            {nombre_, *linea});
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoError + e.text());
        return;
    }
    const db::Record r = fila.value_or(db::Record());
    // Each text whole, an empty field as a single blank; a text longer than typing reaches
    // (a description of the field's 255 characters) makes room for itself rather than be cut.
    const char* const campos[3] = {"Codigo", "Descripcion", "Tipo"};
    const int largos[3] = {kLargoReferencia, kLargoTexto, kLargoTexto};
    QLineEdit* const textos[3] = {txt_nombre_, txt_descripcion_, txt_tipo_};
    for (int i = 0; i < 3; ++i) {
        const QVariant v = valorCampo(r, campos[i]);
        const QString t = v.isValid() ? v.toString() : QStringLiteral(" ");
        textos[i]->setMaxLength(std::max(largos[i], int(t.size())));
        textos[i]->setText(t);
        guardados_[i]->recordar(v);
    }
    // A whole quantity of up to four figures shows in the box's places; any other shows whole.
    cantidad_->mostrar(valorCampo(r, "Cantidad"));
    masked1_->setCursorPosition(0);
    coste_->mostrar(valorCampo(r, "Coste"));
}

void FrmCompVariables::limpiarCampos() {
    txt_nombre_->clear();
    txt_descripcion_->clear();
    txt_tipo_->clear();
    for (cajas::ValorGuardado* g : guardados_) g->olvidar();
    cantidad_->poner(QString());
    coste_->ponerTexto(QString());
}

void FrmCompVariables::modoEdicion() {
    camposDeEdicion_.editando(true);
    fram_editar_->hide();
    fram_actualizar_->show();
    editando_ = -1;
}

void FrmCompVariables::modoConsulta() {
    camposDeEdicion_.editando(false);
    fram_editar_->show();
    fram_actualizar_->hide();
    editando_ = 0;
}

void FrmCompVariables::Direc_Click(int index) {
    if (editando_ != 0 || lineas_.isEmpty()) return;
    const int ultima = static_cast<int>(lineas_.size()) - 1;
    QString aviso;
    switch (index) {
    case 0:
        actual_ = 0;
        aviso = kPrincipio;
        break;
    case 1:
        if (actual_ > 0) {
            --actual_;
        } else {
            actual_ = 0;
            aviso = kPrincipio;
        }
        break;
    case 2:
        if (actual_ < ultima) {
            ++actual_;
        } else {
            actual_ = ultima;
            aviso = kFinal;
        }
        break;
    case 3:
        actual_ = ultima;
        aviso = kFinal;
        break;
    default: return;
    }
    cargar_campos();
    estado_->setText(aviso);
}

void FrmCompVariables::Modificar_Click() {
    if (editando_ != 0) return;
    if (!lineaActual()) {
        estado_->setText(kVacio);
        return;
    }
    modoEdicion();
}

void FrmCompVariables::Anyadir_Click() {
    if (editando_ != 0) return;
    try {
        if (ultima_linea_ >= kLineaMaxima)
            throw db::Error(db::ErrorCode::OutOfRange, QStringLiteral("Desbordamiento."));
        ++ultima_linea_;
        app_.base_datos().insert(kTabla, db::Record({QStringLiteral("Nombre"), QStringLiteral("Linea")},
                                                    {nombre_, ultima_linea_}));
    } catch (const db::Error&) {
        prompts::aviso(kErrorInsertando);
        return;
    }
    lineas_.append(ultima_linea_);
    modoEdicion();
    actual_ = static_cast<int>(lineas_.size()) - 1;
    cargar_campos();
}

void FrmCompVariables::actualiza_Click() {
    if (editando_ == 0) return;
    const auto linea = lineaActual();
    if (!linea) {
        modoConsulta();
        return;
    }
    QString sql = QStringLiteral("UPDATE {Project} SET {Project:Codigo} = ?, {Project:Descripcion} = ?, "
                                 "{Project:Tipo} = ?, {Project:Cantidad} = ?");
    // What the user has left alone is stored as it was. The reference is a code: the blank
    // shown for an empty field, or typed around it, is not part of it.
    QVariantList valores{guardados_[0]->sinCambios().value_or(valorTexto(txt_nombre_->text().trimmed())),
                         guardados_[1]->sinCambios().value_or(valorTexto(txt_descripcion_->text())),
                         guardados_[2]->sinCambios().value_or(valorTexto(txt_tipo_->text()))};
    const QString cantidad = cantidad_->digitos();
    valores << cantidad_->guardado().value_or(cantidad.isEmpty() ? 0.0 : cantidad.toDouble());
    // The amount typed, also when it is still being typed, or the stored one when the box
    // still shows it unchanged.
    const auto importe = coste_->importe();
    if (!importe) {
        prompts::aviso(coste_->rechazoDelImporte());
        masked2_->setFocus(Qt::OtherFocusReason);
        return;
    }
    sql += QStringLiteral(", {Project:Coste} = ?");
    valores << *importe;
    sql += QStringLiteral(" WHERE {Project.Nombre} = ? AND {Project.Linea} = ?");
    valores << nombre_ << *linea;
    try {
        app_.base_datos().exec(sql, valores);
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoError + e.text());
        return;
    }
    modoConsulta();
}

void FrmCompVariables::Cancelar_Click() { modoConsulta(); }

void FrmCompVariables::Borrar_Click() {
    if (editando_ != 0 || !lineaActual()) return;
    if (prompts::current().ask(kPreguntaBorrar, kCaption, prompts::Buttons::YesNo, prompts::Button::No,
                               prompts::Icon::Question) != prompts::Button::Yes)
        return;
    const auto linea = lineaActual();
    if (!linea) return;
    try {
        app_.base_datos().exec(
            QStringLiteral("DELETE FROM {Project} WHERE {Project.Nombre} = ? AND {Project.Linea} = ?"),
            {nombre_, *linea});
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoError + e.text());
        return;
    }
    lineas_.removeAt(actual_);
    if (lineas_.isEmpty()) {
        // Nothing left to show: the boxes are emptied with the selection.
        actual_ = -1;
        limpiarCampos();
        return;
    }
    actual_ = 0;
    cargar_campos();
}

void FrmCompVariables::Salir_Click() { close(); }

void FrmCompVariables::pasarFocoAModificar() {
    if (editando_ == 0) modificar_->setFocus(Qt::OtherFocusReason);
}

void FrmCompVariables::MaskedEdit1_GotFocus() { pasarFocoAModificar(); }
void FrmCompVariables::txtDescripcion_GotFocus() { pasarFocoAModificar(); }
void FrmCompVariables::txtTipo_GotFocus() { pasarFocoAModificar(); }

void FrmCompVariables::MaskedEdit2_GotFocus() {
    if (editando_ == 0) {
        pasarFocoAModificar();
        return;
    }
    coste_->entrar();
}

void FrmCompVariables::MaskedEdit2_KeyPress(int& keyAscii) {
    if (!cajas::CajaImporte::caracterAdmitido(QChar(keyAscii))) keyAscii = 0;
}

void FrmCompVariables::MaskedEdit2_LostFocus() {
    if (editando_ != 0) coste_->salir();
}

bool FrmCompVariables::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        if (o == masked2_) MaskedEdit2_GotFocus();
        else if (o == masked1_) MaskedEdit1_GotFocus();
        else if (o == txt_descripcion_) txtDescripcion_GotFocus();
        else if (o == txt_tipo_) txtTipo_GotFocus();
    } else if (e->type() == QEvent::FocusOut && o == masked2_) {
        // Only a focus that really leaves the box: not a pop-up opening over it (its context
        // menu), nor the dialog losing the active window.
        if (!cajas::focoDeSistema(static_cast<QFocusEvent*>(e))) MaskedEdit2_LostFocus();
    }
    // A text box that shows only the blank of an empty field is entered with the blank
    // selected, so that what is typed replaces it.
    if (e->type() == QEvent::FocusIn && !cajas::focoDeSistema(static_cast<QFocusEvent*>(e))) {
        auto* texto = qobject_cast<QLineEdit*>(o);
        if ((o == txt_nombre_ || o == txt_descripcion_ || o == txt_tipo_) && texto->hasFocus() &&
            texto->text() == QStringLiteral(" "))
            cajas::seleccionarAlEntrar(texto);
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace projects
