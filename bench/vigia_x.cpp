/*
 * Follows window creation under the root of an X server. Each new top-level window is asked for
 * its structure and exposure events, and its _NET_WM_PID is checked against the process set by
 * empezar. atender drains the queue without blocking, dating every event it reads to the moment of
 * that call, and answers the first exposure once. After that it answers nothing until empezar is
 * called again.
 */
#include "vigia_x.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "medidas.h"

namespace bench {

VigiaX::VigiaX(const QString& display) {
    int pantalla = 0;
    c_ = xcb_connect(display.toLocal8Bit().constData(), &pantalla);
    if (xcb_connection_has_error(c_)) {
        xcb_disconnect(c_);
        c_ = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    // Walks to the screen number that xcb_connect returned for the display.
    for (int i = 0; i < pantalla && it.rem; ++i) xcb_screen_next(&it);
    raiz_ = it.data->root;
    // Every window made as a child of the root, that is every top-level window, is told.
    const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, raiz_, XCB_CW_EVENT_MASK, &mascara);
    const char* nombre = "_NET_WM_PID";
    // Without this atom, esDelProceso answers false, and no window is ever taken as the process's.
    if (xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(nombre)), nombre), nullptr)) {
        atomoPid_ = r->atom;
        std::free(r);
    }
    xcb_flush(c_);
}

VigiaX::~VigiaX() {
    if (c_) xcb_disconnect(c_);
}

int VigiaX::descriptor() const { return c_ ? xcb_get_file_descriptor(c_) : -1; }

void VigiaX::empezar(long long pid) {
    atender();  // what came before belongs to the starts before
    pid_ = pid;
    visto_ = false;
    mostrada_.reset();
}

std::optional<long long> VigiaX::atender() {
    if (!c_) return std::nullopt;
    // The events read now came while the bench waited for them: they are dated on arrival.
    const long long momento = ahoraNs();
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        // The top bit of response_type marks an event sent by another client, so it is masked off
        // to treat such events like the server's own.
        switch (e->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* creada = reinterpret_cast<xcb_create_notify_event_t*>(e);
            if (creada->parent == raiz_ && !creada->override_redirect) vigilar(creada->window);
            break;
        }
        case XCB_EXPOSE: {
            const auto* expuesta = reinterpret_cast<xcb_expose_event_t*>(e);
            // The pid is checked again at each exposure, so a window whose _NET_WM_PID was set
            // after its creation is still recognised.
            if (!visto_ && ventanas_.count(expuesta->window) && esDelProceso(expuesta->window)) {
                visto_ = true;
                mostrada_ = momento;
            }
            break;
        }
        // Destroyed windows leave the set, so a later window that reuses the identifier is tracked
        // again only through a fresh creation.
        case XCB_DESTROY_NOTIFY: ventanas_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window); break;
        default: break;
        }
        std::free(e);
    }
    xcb_flush(c_);
    // After the first answer, visto_ stays true and mostrada_ is empty, so later calls return
    // nothing until empezar resets both.
    if (!visto_ || !mostrada_) return std::nullopt;
    const long long m = *mostrada_;
    mostrada_.reset();
    return m;
}

void VigiaX::vigilar(unsigned ventana) {
    ventanas_.insert(ventana);
    // STRUCTURE_NOTIFY brings the window's destruction and EXPOSURE brings its exposures. The mask
    // is set before the window's state is read, so an exposure between the two is not lost.
    const uint32_t mascara = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_EXPOSURE;
    xcb_change_window_attributes(c_, ventana, XCB_CW_EVENT_MASK, &mascara);
    // A window already shown before the bench could ask for its exposure is taken as shown
    // now: a moment late, never early.
    if (xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, ventana), nullptr)) {
        if (a->map_state == XCB_MAP_STATE_VIEWABLE && !visto_ && esDelProceso(ventana)) {
            visto_ = true;
            mostrada_ = ahoraNs();
        }
        std::free(a);
    }
}

bool VigiaX::esDelProceso(unsigned ventana) {
    if (!atomoPid_) return false;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, ventana, atomoPid_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (!r) return false;
    // The property must hold exactly one 32-bit CARDINAL, which is 4 bytes, equal to the pid being
    // watched. A missing property or any other length answers false.
    const bool suya = xcb_get_property_value_length(r) == 4 &&
                      *static_cast<const uint32_t*>(xcb_get_property_value(r)) == uint32_t(pid_);
    std::free(r);
    return suya;
}

}  // namespace bench
