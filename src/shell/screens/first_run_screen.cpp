/*
 * Asks on one screen whether this installation keeps its own data or works on another's, and saves
 * the answer. In server mode the choice of a DISA fills the networks, the choice of a network
 * fills the micro-networks, and saveServer writes the identity and replaces the caller's Site. In
 * client mode a folder is picked, and saveClient only records it as the data directory. Either way
 * freeze allows one saved configuration per run, and leave closes the screen and tidies up after a
 * client. configureSite reports the result.
 */
#include "shell/screens/first_run_screen.h"

#include "forms/button.h"
#include "forms/panels.h"
#include "forms/pickers.h"
#include "forms/screen.h"
#include "shell/client.h"
#include "shell/screens/disa_details.h"
#include "site/data_directory.h"

namespace quorvane::shell {
namespace {

using namespace forms;
using site::kutadisa, site::kutamicr, site::kutarede;

// The values are the positions of the options in optnivel, and their order counts: a level needs
// its own office and those before it, which is tested with < and >=.
enum Level { Disa, Network, MicroNetwork };
// Positions of the options in optmodo.
enum Mode { Server, Client };

/// One of the three lists of offices, with its label and the box that shows the chosen code.
struct OfficeList {
    // The handler holds this, so an OfficeList must not be moved or copied once built; the screen
    // builds its three in place as members.
    OfficeList(Screen& screen, const QString& caption, const QString& name)
        : caption(label(caption)), list(screen.add<List>("cbo" + name, {.width = 46, .showsCodes = true})),
          code(screen.add<Display>("txtcod" + name, {.width = 2})) {
        list.onChanged([this] { code.setText(chosen().code); });
        for (QWidget* part : parts())
            keepRoom(*part);
    }

    [[nodiscard]] Entry chosen() const { return list.chosen(); }
    [[nodiscard]] bool isEmpty() const { return chosen().code.isEmpty(); }
    [[nodiscard]] QString codeOrNone() const { return isEmpty() ? "00" : chosen().code; }
    [[nodiscard]] std::array<QWidget*, 3> parts() const { return {&caption, &list, &code}; }

    void fill(const table::Table& offices, const table::Column& ownCode, const table::Column& name,
              const table::Filter& belongs = {}) const {
        std::vector<Entry> entries;
        for (const table::Row& office : offices.cursor({.filter = belongs}))
            entries.push_back({text::of(office, ownCode), text::of(office, name)});
        list.setEntries(std::move(entries));
        // The code on show belonged to the old entries.
        code.clear();
    }

    void setShown(bool shown) const {
        for (QWidget* part : parts())
            part->setVisible(shown);
        // A hidden list must not keep its choice, or codeOrNone would save an office below the
        // chosen level instead of "00".
        if (!shown) {
            list.choose({});
            code.clear();
        }
    }

    QLabel& caption;
    List& list;
    Display& code;
};

class FirstRunScreen final : public Screen {
public:
    FirstRunScreen(Desk& desk, site::Site& site)
        : Screen(desk, {.name = "conf_ini2", .title = "SISTEMA DE Quorvane", .closeBox = false}), site_(site) {
        setContent(column({
            heading("CONFIGURACION INICIAL DEL CENTRO DE DIGITACION"),
            choices_.with(form({
                {disa_.caption, grow(disa_.list), disa_.code},
                {"Nivel", level_},
                {network_.caption, network_.list, network_.code},
                {microNetwork_.caption, microNetwork_.list, microNetwork_.code},
                {"Punto de digitacion", point_},
            })),
            disaPanel_.with(details_.layout({"Codigo Disa", disaCode_, "Nombre Disa", span(disaName_, 3)})),
            panel("Ubicacion de la Base de Datos", column({mode_, row({path_, browse_})})),
            buttons({save_, exit_}),
        }));
        keepRoom(choices_);
        keepRoom(disaPanel_);
        disaPanel_.hide();
        browse_.setEnabled(false);
        save_.setEnabled(false);
        path_.setText(text::fromPath(site.crutadata()));
        disa_.fill(site.open(kutadisa), kutadisa.discdisa, kutadisa.distdscl);
        // Called before the handlers are connected, so that the lists match the starting level
        // from the outset.
        showLevel();

        disa_.list.onChanged([this] { disaPicked(); });
        network_.list.onChanged([this] { fillMicroNetworks(); });
        level_.onChanged([this] { showLevel(); });
        mode_.onChanged([this] { showMode(); });
    }

    [[nodiscard]] bool savedServer() const { return lFlag && !LFLAGCLIENTE; }

private:
    void disaPicked() {
        const Entry disa = disa_.chosen();
        disaCode_.setText(disa.code);
        disaName_.setText(disa.name);
        details_.show(site_, disa.code);
        disaPanel_.show();
        network_.fill(site_.open(kutarede), kutarede.redccodred, kutarede.redtdscl,
                      [&](const table::RowView& row) { return text::of(row, kutarede.redcdisa) == disa.code; });
        // The micro-networks depend on the DISA too, so new networks alone would leave those of
        // the former DISA in the list.
        fillMicroNetworks();
        save_.setEnabled(true);
    }

    void fillMicroNetworks() {
        microNetwork_.fill(site_.open(kutamicr), kutamicr.mrecmicro, kutamicr.mretdscl, [&](const table::RowView& row) {
            // Both codes must match: if network "01" exists under two DISAs, only the
            // micro-networks of the chosen DISA are listed.
            return text::of(row, kutamicr.mrecdisa) == disa_.chosen().code &&
                   text::of(row, kutamicr.mrecred) == network_.chosen().code;
        });
    }

    void showLevel() {
        network_.setShown(level_.chosen() >= Network);
        microNetwork_.setShown(level_.chosen() == MicroNetwork);
        // Going down to level Disa drops the network, and its micro-networks go with it. Between
        // Red and Microred the network stays chosen, so the entries still fit and are kept.
        if (network_.isEmpty())
            microNetwork_.list.setEntries({});
    }

    void showMode() {
        const bool server = mode_.chosen() == Server;
        browse_.setEnabled(!server);
        choices_.setVisible(server);
        disaPanel_.setVisible(server && !disa_.isEmpty());
        // A server's data lies in the installation's own folder; a client starts with no path and
        // has to browse for one.
        path_.setText(server ? text::fromPath(site_.crutacliente() / "") : QString());
    }

    void browse() {
        if (const auto folder =
                pickFolder(desk(), "Ubicacion de la Base de Datos", text::fromPath(site_.crutadata()))) {
            path_.setText(*folder);
            save_.setEnabled(true);
        }
    }

    void warn(const QString& text) const { tell("Configuracion Inicial", text, Icon::Warning); }

    bool lacks(const OfficeList& office, Level level, const QString& warning) {
        // At level Red (1) a missing micro-network (2) is no fault, since 1 < 2; a DISA (0) is
        // required at every level.
        if (level_.chosen() < level || !office.isEmpty())
            return false;
        warn(warning);
        cursor().place(office.list);
        return true;
    }

    void saveServer() {
        // Browsing in client mode also enables the save button, so a DISA may still be missing
        // here. The checks stop at the first gap, and the question is asked only when nothing is
        // lacking.
        if (lacks(disa_, Disa, "No ha especificado una Disa") ||
            lacks(network_, Network, "No ha especificado una Red") ||
            lacks(microNetwork_, MicroNetwork, "No ha especificado una MicroRed") ||
            !confirm("Configuración Inicial",
                     "Esta informacion se Registrara en el\narchivo de Configuración Inicial.\nSeguro de Grabar?",
                     Icon::Information))
            return;
        // The identity belongs in the directory that the path box names, and that is where the next start will look.
        site::Site server(site_.crutacliente(), text::toPath(path_.text()), site_.files());
        site::setDataDirectory(server.crutacliente(), server.crutadata());
        // At level Red with network "03" and point 7 this stores "03", "00" for the micro-network
        // and "07".
        server.configure({.glo_ccoddisa = disa_.chosen().code,
                          .glo_ccodred = network_.codeOrNone(),
                          .glo_ccodmicrored = microNetwork_.codeOrNone(),
                          .glo_cptodig = text::zeroPadded(point_.value(), 2),
                          .glo_cnombredisa = disa_.chosen().name,
                          .glo_cnombrered = network_.chosen().name});
        // site_ is a reference, so this assignment gives the caller the new Site to go on with.
        site_ = server;
        freeze();
        tellDone("Configuración Inicial", "Configuracion Grabada");
    }

    void saveClient() {
        // A refused path leaves everything unsaved and the screen open for another try.
        if (const auto refusal = refusalOfServer(site_, path_.text()))
            return warn(*refusal);
        site::setDataDirectory(site_.crutacliente(), text::toPath(path_.text()));
        LFLAGCLIENTE = true;
        freeze();
        tellDone("Configuración Inicial Cliente",
                 "La Configuracion Cliente ha sido Grabada.\nDebera Ingresar al Sistema nuevamente\n"
                 "para asegurar un correcto funcionamiento");
    }

    void freeze() {
        lFlag = true;
        // The exit button is left out, as it is the way to leave after saving.
        for (QWidget* part : std::initializer_list<QWidget*>{&choices_, &mode_, &browse_, &save_})
            part->setEnabled(false);
    }

    void leave() {
        close();
        // Only a saved client gets here. site_ is still the Site from before saving, since
        // saveClient does not replace it as saveServer does.
        if (LFLAGCLIENTE && !eraseLocalTables(site_))
            warn("Esta instalación tiene registros propios, por lo que sus tablas se conservan en\n" +
                 text::fromPath(site_.crutacliente()));
    }

    site::Site& site_;
    bool lFlag = false;        ///< A configuration has been saved.
    bool LFLAGCLIENTE = false; ///< It is a client's.

    Panel& choices_ = add<Panel>("cntseleccion");
    // The Screen base is complete before the members are built, so they can already add boxes to
    // *this.
    OfficeList disa_{*this, "Disa", "disa"};
    OfficeList network_{*this, "Red", "red"};
    OfficeList microNetwork_{*this, "MicroRed", "microred"};
    OptionGroup& level_ = add<OptionGroup>("optnivel", {.captions = {"Disa", "Red", "Microred"}, .columns = 0});
    Spinner& point_ = add<Spinner>(
        "spnpunto", {.minimum = 1, .value = 1, .tip = "Ingrese un numero identificador para el Punto de Digitacion"});

    Panel& disaPanel_ = add<Panel>("cntdisa");
    Display& disaCode_ = add<Display>("txtcodigodisa", {.width = 2});
    Display& disaName_ = add<Display>("txtnombredisa");
    DisaDetails details_{*this};

    OptionGroup& mode_ = add<OptionGroup>("optmodo", {.captions = {"Servidor", "Cliente"}, .columns = 0});
    Display& path_ = add<Display>("txtruta");
    Button& browse_ = add<Button>("cmdruta", {.caption = ".....", .action = [this] { browse(); }});
    Button& save_ = add<Button>("cmdgrabar", {.caption = "&Grabar", .action = [this] {
                                                  mode_.chosen() == Server ? saveServer() : saveClient();
                                              }});
    Button& exit_ = add<Button>("cmdsalir", {.caption = "&Salir", .action = [this] { leave(); }});
};

} // namespace

bool configureSite(Desk& desk, site::Site& site) {
    FirstRunScreen screen(desk, site);
    desk.run(screen);
    // False both for a saved client and for leaving without saving.
    return screen.savedServer();
}

} // namespace quorvane::shell
