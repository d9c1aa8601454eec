/*
 * Builds the menu bar that belongs to a user's profile. `menuOf` picks one of five bars; each
 * fills a `Bar` from shared builders for data entry, data flow, tables, reports and utilities, and
 * `titles` sets these under the headings. Several builders take a `Screens` record, so births and
 * deaths share one layout and differ in the screens opened. An empty entry is a separator, and an
 * action can be a screen, a table, an exit or a further menu.
 */
#include "shell/menus.h"

namespace quorvane::shell {
namespace {

constexpr auto birthsSystem = "Sistema de Nacimientos";
constexpr auto wholeSystem = "Sistema de Quorvane";

/// The screens that each register has one of.
struct Screens {
    // Member order matters to the two records below, whose designated initializers must follow it.
    // A pointer may be null where a register has no such screen, if the builder that reads it
    // tests for that.
    const char *entry, *modification, *annulment, *query;
    const char *send, *resendModified, *resendSent, *sendLog, *reception, *receptionLog, *catalogUpdate;
    const char *generator, *backup, *restore, *reindex;
};

constexpr Screens births{.entry = "frmingreso_32",
                         .modification = "frmmodif_11",
                         .annulment = "frmelimina_04",
                         .query = "frmconsulta1",
                         .send = "frmenviozip",
                         .resendModified = "frmenviomodifzip2",
                         .resendSent = "frmreenviozip",
                         .sendLog = "frmconsultaenvio2",
                         .reception = "frmrecepciondisa",
                         .receptionLog = "frmconsultaenvio21",
                         .catalogUpdate = "frmacttabunzip",
                         .generator = "generadorreporte",
                         .backup = "frmbackupzip",
                         .restore = "frmrestoreunzip",
                         .reindex = "frmreindex"};

// Has no reception log; `dataFlow` tests for that and leaves the entry out.
constexpr Screens deaths{.entry = "frmdefingreso_25",
                         .modification = "frmmodifdef_05",
                         .annulment = "frmeliminadef_01",
                         .query = "frmconsuldef_02",
                         .send = "frmenviozipdef",
                         .resendModified = "frmenviomodifzip2def",
                         .resendSent = "frmreenviozipdef",
                         .sendLog = "frmconsultaenvio2def",
                         .reception = "frmrecepciondisadef",
                         .receptionLog = nullptr,
                         .catalogUpdate = "frmacttabunzipdef",
                         .generator = "generadorreportedef",
                         .backup = "frmbackupzipdef",
                         .restore = "frmrestoreunzipdef",
                         .reindex = "frmreindexdef"};

using MenuAction = decltype(MenuEntry::action);

MenuEntry opens(const QString& prompt, const char* screen) {
    return {prompt, OpenScreen{screen}};
}

// The exit inside a data entry menu passes true, where the title on the bar passes false.
MenuEntry leaves(const char* boxTitle) {
    return {"&Salir", Exit{boxTitle, true}};
}

// Either side may be a whole submenu or a single screen, since the parameters have the type of an
// entry's action.
Menu both(MenuAction forBirths, MenuAction forDeaths) {
    return {{"Nacimientos", std::move(forBirths)}, {"Defunciones", std::move(forDeaths)}};
}

/// Each of the last entries stands behind a separator of its own.
Menu dataEntry(const Screens& screens, const Menu& last) {
    Menu menu{opens("&Nuevo Registro", screens.entry),
              opens("&Modificar Registro", screens.modification),
              opens("&Eliminar Registro", screens.annulment),
              {},
              opens("&Consulta", screens.query)};
    // Two entries go in per turn, a separator and the entry itself: with quality control and exit
    // in `last`, the five entries become nine.
    for (const MenuEntry& entry : last)
        menu.insert(menu.end(), {{}, entry});
    return menu;
}

MenuEntry modified(const Screens& screens) {
    return opens("Registros Modificados", screens.resendModified);
}

// The prompt can be given because the deaths bar of profile 5 writes "enviados" with a small
// letter.
MenuEntry sent(const Screens& screens, const char* prompt = "Registros Enviados") {
    return opens(prompt, screens.resendSent);
}

// The resend entries come from the caller, as their order differs: the births bar of profile 1
// puts modified records first, the other bars with a flow put sent ones first.
Menu dataFlow(const Screens& screens, const Menu& resends) {
    Menu menu{opens("&Envio  Disa->Calpo", screens.send),
              {"&Reenvio  Disa -> Calpo", resends},
              opens("&Consulta de envios", screens.sendLog),
              {},
              opens("Rece&pcion de redes y microredes", screens.reception)};
    // Without this test the deaths menu would get an entry with a null screen name. Separators
    // included, births end with eight entries and deaths with seven.
    if (screens.receptionLog)
        menu.push_back(opens("C&onsulta de recepciones", screens.receptionLog));
    menu.insert(menu.end(), {{}, opens("&Actualizar Tablas", screens.catalogUpdate)});
    return menu;
}

// The entries are built once and then ordered in one of two ways. The master's list has nine, with
// `districts` at its end; the other has eight and leaves that one out.
Menu birthTables(bool master) {
    const MenuEntry site = opens("&Sitios de Ocurrencia", "frmmantsitocu");
    const MenuEntry attendant = opens("&Atencion de parto", "frmmantattpa");
    const MenuEntry kind = opens("&Tipo de Parto", "frmmanttippar");
    const MenuEntry condition = opens("&Condicion de parto", "frmmantconpar");
    const MenuEntry schooling = opens("&Nivel de Instruccion", "frmmantnivel");
    const MenuEntry occupation = opens("&Ocupacion de la madre", "frmmantocupa");
    const MenuEntry marital = opens("&Estado Conyugal", "frmmantesconyu");
    const MenuEntry limits = opens("Ta&bla de Rangos", "frmrangos");
    const MenuEntry districts = opens("&Ubigeo", "frmconsubigeo");
    if (master)
        return {attendant, kind, condition, occupation, limits, site, marital, schooling, districts};
    return {site, attendant, kind, condition, schooling, occupation, marital, limits};
}

/// The three menus that have these entries differ in their access keys and in two titles.
Menu deathTables(const QString& profile) {
    // A profile other than 7 and 6 takes the remaining wording, which serves profile 5. For
    // "Estado Conyugal", 7 has its access key on E, 6 on s and 5 on t.
    const bool master = profile == "7";
    const bool clerk = profile == "6";
    // The `&` stands before the letter that serves as access key, so moving it changes the key and
    // not the visible text. Occupation, "Ubigeo" and "Cie10" open a screen; the rest show a table
    // under the given title, some with a question as well.
    return {
        opens("&Ocupacion", "frmconstabocupacion"),
        {"&Tipo Documento", ShowTable{"tipodocum", "Tipo de Documento"}},
        {"&Institucion", ShowTable{"institucion", "Instituciones"}},
        {"&Causa Violenta", ShowTable{"t64", "Tipo de Causa Violenta"}},
        {master ? "&Indicador de Edad" : "&Edad", ShowTable{"tiempo", master ? "Indicador de Edad" : "Edad"}},
        {master ? "&Tiposexo" : "T&iposexo", ShowTable{"tiposexo", "Tipo de sexo"}},
        {master ? "&Ocurrencia" : "Oc&urrencia", ShowTable{"sitocurrdef", "Sitio de ocurrencia"}},
        {master  ? "&Estado Conyugal"
         : clerk ? "E&stado Conyugal"
                 : "Es&tado Conyugal",
         ShowTable{"estconyugedef", "Estado Conyugal"}},
        {"&Nivel de Instruccion",
         ShowTable{"nivinstrucciondef", master ? "Nivel de Instruccion" : "Nivel de Instrucciion"}},
        {"&Periodo de Gestacion", ShowTable{"perirepro", "Periodo de Gestacion"}},
        {master ? "&Estado de Ocupacion.Pregunta 35" : "E&stado de Ocupacion.Pregunta 35",
         ShowTable{"t35", "Alternativas Pregunta 35", "El fallecido Trabajaba?"}},
        {"&Declaracion.Pregunta 62", ShowTable{"t62", "Alternativas Pregunta 62", "El que certifica declara?"}},
        {"&Autopsia.Pregunta 65", ShowTable{"t65", "Alternativas Pregunta 65", "Se hizo Autopsia?"}},
        {master ? "&Persona Certificada- Pregunta 71" : "Pe&rsona Certificada- Pregunta 71",
         ShowTable{"t71", "Alternativas Pregunta 71", "Persona que registra?"}},
        opens(master || clerk ? "&Ubigeo" : "U&bigeo", "frmconsubigeo"),
        opens("&Cie10", "frmconcie10"),
    };
}

// Read across: the two columns form one list, with the separator second.
Menu birthReports() {
    return {opens("&Generador de reportes", births.generator), {},
            opens("&Rango de edades", "frmmantranged"),        opens("R&ango de Pesos", "frmmantrangpe"),
            opens("Ra&ngo de Semanas", "frmmantrangsm"),       opens("Reporte Por Meses", "frmrep667")};
}

// Apart from the generator, the screens are named as in `variants()`, with the three per district
// in a submenu. The generator is a separate one, not `deaths.generator`.
Menu masterDeathReports() {
    return {opens("&Generador de Reportes", "_generadorreportedef61"),
            opens("R&eporte por Grupo de Edad y sexo", "frmrepvarios"),
            opens("Reporte  por lugar de registro", "_frmrepvarios2"),
            opens("Reporte  por residencia habitual", "_frmrepvarios3"),
            opens("Reporte  por lugar de fallecimiento", "_frmrepvarios4"),
            {"maternas, por año y certif x ubigeo", Menu{opens("registro", "_v1"), opens("residencia habitual", "_v2"),
                                                         opens("lugar de fallecimiento", "_v3")}}};
}

MenuEntry configuration() {
    return opens("&Configuracion del Centro de Digitacion", "confini2");
}

/// For one register, or for both when given none.
Menu utilities(const Screens* screens) {
    // Takes a member of `Screens` by pointer, so one line serves both cases. For `backup`, the
    // births record gives frmbackupzip directly, while null gives a submenu with frmbackupzip and
    // frmbackupzipdef. The return type is spelled out because the two branches return different
    // types.
    const auto upkeep = [screens](const char* Screens::*screen) -> MenuAction {
        if (screens)
            return OpenScreen{screens->*screen};
        return both(OpenScreen{births.*screen}, OpenScreen{deaths.*screen});
    };
    return {opens("&Administracion de Perfiles", "perfil"),
            opens("A&dministracion de Usuarios", "usuariosdisa"),
            {},
            {"&Realizar Copia de Respaldo", upkeep(&Screens::backup)},
            {"R&estaurar Copia de Respaldo", upkeep(&Screens::restore)},
            {"Re&indexar Base de Datos", upkeep(&Screens::reindex)},
            {},
            configuration(),
            {},
            opens("&Fondo de Pantalla", "cambiafondo")};
}

/// What stands under each title of the bar. Without a data flow it is a clerk's bar, which has no "Acerca" either.
struct Bar {
    Menu entry;
    // Left out by the clerks' bars, which makes it empty; `titles` goes by that alone.
    Menu flow;
    Menu tables;
    // An action and not a menu, because a clerk's title opens the generator at once while the
    // others unfold a list.
    MenuAction reports;
    Menu utilities;
    const char* system;
};

Menu titles(const Bar& bar) {
    Menu menu{{"&Ingreso de Datos", bar.entry},
              {"&Consulta de Tablas", bar.tables},
              {"&Generador de Reportes", bar.reports},
              {"&Utilitarios", bar.utilities},
              {"&Salir", Exit{bar.system, false}}};
    // With a flow the five titles become seven: the flow goes second, and "Acerca" last but one,
    // ahead of the exit. The end is asked for again after the first insertion, which may have
    // moved the entries.
    if (!bar.flow.empty()) {
        menu.insert(menu.begin() + 1, {"&Flujo de Datos", bar.flow});
        menu.insert(menu.end() - 1, opens("Acerca", "acerca"));
    }
    return menu;
}

Menu menuprincipalsuperior() {
    return titles({.entry = dataEntry(births, {leaves(birthsSystem)}),
                   .flow = dataFlow(births, {modified(births), sent(births)}),
                   .tables = birthTables(false),
                   .reports = birthReports(),
                   .utilities = utilities(&births),
                   .system = birthsSystem});
}

Menu menuprincipaldigitador() {
    return titles({.entry = dataEntry(births, {leaves(birthsSystem)}),
                   .tables = birthTables(false),
                   .reports = OpenScreen{births.generator},
                   .utilities = {configuration()},
                   .system = birthsSystem});
}

// Quality control stands ahead of the exit here, and its screen is not the one that the master bar
// opens.
Menu menuprindefsuperior() {
    return titles({.entry = dataEntry(deaths, {opens("&Control de Calidad", "frmcontrolcal5"), leaves(wholeSystem)}),
                   .flow = dataFlow(deaths, {sent(deaths, "Registros enviados"), modified(deaths)}),
                   .tables = deathTables("5"),
                   .reports = Menu{opens("&Generador de reportes", deaths.generator),
                                   {},
                                   opens("R&eporte por Grupo de Edad y Sexo", "frmrepvarios")},
                   .utilities = utilities(&deaths),
                   .system = wholeSystem});
}

// The code passed to `deathTables` must agree with the profile in `menuOf`, or the access keys
// would be those of another bar.
Menu menuprindefdigitador() {
    return titles({.entry = dataEntry(deaths, {leaves(wholeSystem)}),
                   .tables = deathTables("6"),
                   .reports = OpenScreen{deaths.generator},
                   .utilities = {configuration()},
                   .system = wholeSystem});
}

Menu menumaestro() {
    // The births submenu has an exit entry and the deaths one has none; the bar has its own
    // besides. Null for `utilities` splits the upkeep entries by register.
    return titles({.entry = both(dataEntry(births, {leaves(birthsSystem)}),
                                 dataEntry(deaths, {opens("&Control de Calidad", "frmcontrolcal6")})),
                   .flow = both(dataFlow(births, {sent(births), modified(births)}),
                                dataFlow(deaths, {sent(deaths), modified(deaths)})),
                   .tables = both(birthTables(true), deathTables("7")),
                   .reports = both(birthReports(), masterDeathReports()),
                   .utilities = utilities(nullptr),
                   .system = wholeSystem});
}

} // namespace

// An unknown or blank profile gets an empty menu, and codes are compared as they come, with no
// trimming. Profiles 1 and 2 serve births, 5 and 6 deaths, and 7 both.
Menu menuOf(const QString& profile) {
    if (profile == "1")
        return menuprincipalsuperior();
    if (profile == "2")
        return menuprincipaldigitador();
    if (profile == "5")
        return menuprindefsuperior();
    if (profile == "6")
        return menuprindefdigitador();
    return profile == "7" ? menumaestro() : Menu();
}

} // namespace quorvane::shell
