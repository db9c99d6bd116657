/*
 * Tests employee storage through storeEmployee: validation, defaults, hundredths salaries, coded
 * fields, rewrites, and bank names kept once. It also covers readEmployeeEntry turning codes back
 * into texts, the function and assignment choices, and removeEmployee's confirmation and
 * deletions. The sorted employee lists are checked last. DeleteTest and ListsTest extend the
 * fixture and seed rows in SetUp, so each of their tests starts from the same employees.
 */
#include "tables/bank_table.h"
#include "tables_fixture.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class PersonnelTest : public TablesTest {
protected:
    Rows employeeRow(const QString& mat)
    {
        // Returns every Fpers column of the matching row, or an empty Rows when the matricule is
        // absent.
        return rows(session().pers, u"SELECT * FROM Fpers WHERE Mat=?"_s, { mat });
    }
    QStringList banks()
    {
        // Ordering by bank keeps the comparisons independent of insertion order; an empty bank
        // name shows as a null string.
        return column(session().fbank, u"SELECT bank FROM Fbank ORDER BY bank"_s);
    }
    void save(const EmployeeEntry& entry)
    {
        // On a refused save the last error message is printed with the failure.
        ASSERT_TRUE(storeEmployee(session(), entry)) << folder.dialogs.lastText().toStdString();
    }
};

// One refusal case: its name for the trace, the edit applied to an otherwise valid entry, and the
// only message expected.
struct RefusedEmployee {
    const char* name;
    std::function<void(EmployeeEntry&)> change;
    const char16_t* message;
};

TEST_F(PersonnelTest, EveryCheckRunsAndOnlyTheLastFailingMessageIsShown)
{
    // The cases with several faults show that all checks run and only the last failing message is
    // kept. Missing matricule and surname give the surname message, and everything wrong gives the
    // salary message. A blank "  " surname counts as missing, and lower-case "temporaire" is
    // refused while "Temporaire" is accepted elsewhere.
    const RefusedEmployee cases[] = {
        { "no matricule", [](EmployeeEntry& e) { e.mat.clear(); }, u"Matricule incorrect !" },
        { "no matricule nor surname",
            [](EmployeeEntry& e) {
                e.mat.clear();
                e.nom = u"  "_s;
            },
            u"Nom de salarié incorrect !" },
        { "no first names", [](EmployeeEntry& e) { e.prenom.clear(); }, u"Prénom incorrect !" },
        { "status typed in lower case", [](EmployeeEntry& e) { e.statut = u"temporaire"_s; },
            u"Statut incorrect !" },
        { "empty family situation", [](EmployeeEntry& e) { e.sf.clear(); },
            u"Situation familiale incorrecte !" },
        { "bank without account", [](EmployeeEntry& e) { e.bank = u"BNA"_s; },
            u"N° de compte incorrect !" },
        { "account without bank", [](EmployeeEntry& e) { e.numCpte = u"0010023"_s; },
            u"Banque incorrecte !" },
        { "salary not a number", [](EmployeeEntry& e) { e.salary = u"30 000 DA"_s; },
            u"Salaire de base incorrect !" },
        { "empty salary", [](EmployeeEntry& e) { e.salary.clear(); },
            u"Salaire de base incorrect !" },
        { "salary too long", [](EmployeeEntry& e) { e.salary = u"1234567890123456"_s; },
            u"Le champ « Salaire de base » dépasse 15 chiffres avant la virgule !" },
        { "everything wrong",
            [](EmployeeEntry& e) {
                e = EmployeeEntry();
                e.statut = u"x"_s;
                e.sf = u"y"_s;
                e.bank = u"BNA"_s;
                e.salary = u"abc"_s;
            },
            u"Salaire de base incorrect !" },
    };
    // Each case starts from a valid entry and cleared dialogs, and SCOPED_TRACE names the case in
    // any failure.
    for (const RefusedEmployee& c : cases) {
        SCOPED_TRACE(c.name);
        folder.dialogs.clear();
        EmployeeEntry entry = employee(u"E01"_s, u"BENALI"_s, u"KARIM"_s);
        c.change(entry);
        EXPECT_FALSE(storeEmployee(session(), entry));
        // Exactly one dialog entry per refusal shows that earlier failing checks display nothing.
        ASSERT_EQ(folder.dialogs.entries().size(), 1u);
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
        EXPECT_EQ(folder.dialogs.lastText(), QString::fromUtf16(c.message));
    }
    // Refused entries write neither an employee row nor a bank name.
    EXPECT_TRUE(rows(session().pers, u"SELECT * FROM Fpers"_s).empty());
    EXPECT_TRUE(banks().isEmpty());
}

TEST_F(PersonnelTest, EmptyFieldsGetTheirDefaultsAndTheSalaryIsKeptInHundredths)
{
    EmployeeEntry entry = employee(u"E01"_s, u"BENALI"_s, u"KARIM"_s);
    // "45 000.50" is accepted despite its space and stored as 4500050 hundredths. The other fields
    // fall back to "x", "0", null, or the codes P, C, M and E.
    entry.salary = u"45 000.50"_s;
    save(entry);
    EXPECT_EQ(employeeRow(u"E01"_s),
        (Rows { { u"E01"_s, u"BENALI"_s, u"KARIM"_s, QString(), u"x"_s, u"x"_s, u"x"_s, u"x"_s,
            u"x"_s, u"0"_s, QString(), QString(), QString(), u"P"_s, u"C"_s, u"0"_s, QString(),
            u"M"_s, QString(), QString(), u"4500050"_s, u"E"_s } }));
    // The empty bank name is recorded like any other, once.
    EXPECT_EQ(banks(), (QStringList { QString() }));
}

TEST_F(PersonnelTest, EveryFieldIsStoredAndLoadedBackWithItsText)
{
    // Quotes, apostrophes and semicolons are in the texts to show they are stored and read back
    // verbatim. On save, "Temporaire", "Divorcé (e)", "Féminin", a false cash flag and "62000,5"
    // become T, D, F, V and 6200050.
    const EmployeeEntry entry { u"E\"7';"_s, u"O'HARA \"JR\"; X"_s, u"ANNE-MARIE"_s,
        u"12/03/1972"_s, u"12, RUE \"A\"; B"_s, u"CHLEF"_s, u"COMPTABLE"_s, u"FINANCES"_s, u"13"_s,
        u"4"_s, u"02/05/2015"_s, u"31/12/2022"_s, u"DEMISSION"_s, u"Temporaire"_s, u"Divorcé (e)"_s,
        u"2"_s, u"7201234567"_s, u"Féminin"_s, u"00400512000987654321"_s,
        u"BANQUE \"EL BARAKA\"; D'ALGER"_s, u"62000,5"_s, false };
    save(entry);
    const Rows stored = employeeRow(entry.mat);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].mid(13, 3), (QStringList { u"T"_s, u"D"_s, u"2"_s }));
    EXPECT_EQ(stored[0].mid(17),
        (QStringList { u"F"_s, u"00400512000987654321"_s, u"BANQUE \"EL BARAKA\"; D'ALGER"_s,
            u"6200050"_s, u"V"_s }));

    const std::optional<EmployeeEntry> loaded = readEmployeeEntry(session(), entry.mat);
    ASSERT_TRUE(loaded);
    EmployeeEntry expected = entry;
    // Reading back gives the family text "Divorcée (e)" and formats the salary with a dot and two
    // decimals, so the expected entry differs from the saved one in these two fields.
    expected.sf = u"Divorcée (e)"_s; // the loaded text is not the list item
    expected.salary = u"62000.50"_s;
    const auto fields = [](const EmployeeEntry& e) {
        return QStringList { e.mat, e.nom, e.prenom, e.dateNais, e.adresse, e.wilaya, e.fonc, e.af,
            e.clas, e.ech, e.dateEnt, e.dateSor, e.motifSor, e.statut, e.sf, e.enf, e.numss, e.sexe,
            e.numCpte, e.bank, e.salary, e.cash ? u"E"_s : u"V"_s };
    };
    EXPECT_EQ(fields(*loaded), fields(expected));
    EXPECT_EQ(bankNames(session().fbank), (QStringList { u"BANQUE \"EL BARAKA\"; D'ALGER"_s }));
    // Choice rows join surname and first names with one space in column 1.
    EXPECT_EQ(employeeChoices(session(), EmployeeOrder::ByName).rows[0].cells[1].text,
        u"O'HARA \"JR\"; X ANNE-MARIE"_s);
}

TEST_F(PersonnelTest, LoadShowsTheCodedFieldsAsTexts)
{
    struct Case {
        QStringList codes; // Statut, Sf, Sexe, modep
        QStringList shown; // status, family situation (null: unchanged), sex, payment
    };
    // Codes are trimmed (" P ", "M ") but compared with case: "t" reads as Temporaire, "m" as
    // Féminin, and "e" as not cash. The unknown family code "Z" leaves the family text null rather
    // than empty.
    const Case cases[] = {
        { { u"P"_s, u"C"_s, u"M"_s, u"E"_s },
            { u"Permanent"_s, u"Célibataire"_s, u"Masculin"_s, u"E"_s } },
        { { u"T"_s, u"M"_s, u"F"_s, u"V"_s },
            { u"Temporaire"_s, u"Marié (e)"_s, u"Féminin"_s, u"V"_s } },
        { { u"t"_s, u"D"_s, u"m"_s, u"e"_s },
            { u"Temporaire"_s, u"Divorcée (e)"_s, u"Féminin"_s, u"V"_s } },
        { { u" P "_s, u"V"_s, u"M "_s, u"E"_s },
            { u"Permanent"_s, u"Veuf (veuve)"_s, u"Masculin"_s, u"E"_s } },
        { { u"P"_s, u"Z"_s, u"M"_s, u"E"_s },
            { u"Permanent"_s, QString(), u"Masculin"_s, u"E"_s } },
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own matricule, L1 to L5, so the rows never overwrite one another.
        const QString mat = u"L"_s + QString::number(++n);
        folder.addEmployee(mat, u"NOM"_s, u"PRENOM"_s, u"3000000"_s);
        TestFolder::exec(session().pers,
            u"UPDATE Fpers SET Statut=?, Sf=?, Sexe=?, modep=? WHERE Mat=?"_s,
            c.codes + QStringList { mat });
        const std::optional<EmployeeEntry> e = readEmployeeEntry(session(), mat);
        ASSERT_TRUE(e);
        EXPECT_EQ((QStringList { e->statut, e->sf, e->sexe, e->cash ? u"E"_s : u"V"_s }), c.shown);
        EXPECT_EQ(e->sf.isNull(), c.shown[1].isNull());
        // 3000000 hundredths read back as "30000.00".
        EXPECT_EQ(e->salary, u"30000.00"_s);
    }
    // An unknown matricule yields no entry.
    EXPECT_FALSE(readEmployeeEntry(session(), u"INCONNU"_s));
}

TEST_F(PersonnelTest, SavingAnExistingMatriculeRewritesItsOnlyRow)
{
    // The second save of E01 replaces its row: column 2 holds the first names and column 6 the
    // function.
    save(employee(u"E01"_s, u"BENALI"_s, u"KARIM"_s));
    EmployeeEntry changed = employee(u"E01"_s, u"BENALI"_s, u"KARIM AMINE"_s);
    changed.fonc = u"COMPTABLE"_s;
    save(changed);
    const Rows stored = employeeRow(u"E01"_s);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][2], u"KARIM AMINE"_s);
    EXPECT_EQ(stored[0][6], u"COMPTABLE"_s);
}

TEST_F(PersonnelTest, ABankNameIsAddedOnceAndOfferedAfterwards)
{
    EmployeeEntry first = employee(u"E01"_s, u"A"_s, u"B"_s);
    first.bank = u"CPA"_s;
    first.numCpte = u"111"_s;
    save(first);
    EmployeeEntry second = employee(u"E02"_s, u"C"_s, u"D"_s);
    second.bank = u"CPA"_s;
    second.numCpte = u"222"_s;
    save(second);
    // Saving first again as an update adds nothing to Fbank, so CPA stays listed once and both
    // lists come sorted.
    save(first); // an update adds nothing either
    EmployeeEntry third = employee(u"E03"_s, u"E"_s, u"F"_s);
    third.bank = u"BNA"_s;
    third.numCpte = u"333"_s;
    save(third);
    EXPECT_EQ(banks(), (QStringList { u"BNA"_s, u"CPA"_s }));
    EXPECT_EQ(bankNames(session().fbank), (QStringList { u"BNA"_s, u"CPA"_s }));
}

TEST_F(PersonnelTest, FunctionAndAssignmentCombosOfferTheValuesInUse)
{
    // E03 repeats COMPTABLE and leaves the assignment empty, which is stored as "x". The offered
    // values are therefore distinct, sorted, and without "x".
    const std::tuple<QString, QString, QString> staff[] = {
        { u"E01"_s, u"COMPTABLE"_s, u"FINANCES"_s }, { u"E02"_s, u"CHAUFFEUR"_s, u"LOGISTIQUE"_s },
        { u"E03"_s, u"COMPTABLE"_s, QString() }, // stored "x": not a value to offer
    };
    for (const auto& [mat, fonc, af] : staff) {
        EmployeeEntry e = employee(mat, u"N"_s, u"P"_s);
        e.fonc = fonc;
        e.af = af;
        save(e);
    }
    EXPECT_EQ(usedFunctions(session().pers), (QStringList { u"CHAUFFEUR"_s, u"COMPTABLE"_s }));
    EXPECT_EQ(usedAssignments(session().pers), (QStringList { u"FINANCES"_s, u"LOGISTIQUE"_s }));
    // The empty bank name of cash-paid employees is not offered.
    EXPECT_TRUE(bankNames(session().fbank).isEmpty());
}

class DeleteTest : public PersonnelTest {
protected:
    // Before each test E01 and E02 each get 1 Fpers, 2 Fpaye, 1 Fbul and 1 Fbloc row, the order
    // that counts reports.
    void SetUp() override
    {
        PersonnelTest::SetUp();
        for (const QString& mat : { u"E01"_s, u"E02"_s }) {
            folder.addEmployee(mat, u"NOM"_s, u"PRENOM"_s, u"3000000"_s);
            TestFolder::exec(session().paye,
                u"INSERT INTO Fpaye VALUES (?, 100, '2200', '0', '0', '')"_s, { mat });
            TestFolder::exec(session().paye,
                u"INSERT INTO Fpaye VALUES (?, 105, '0', '1000', '0', '')"_s, { mat });
            TestFolder::exec(session().bul,
                u"INSERT INTO Fbul VALUES (?, 100, '2200', '0', '3000000', '0', '0', '0', '', 'O', 'O')"_s,
                { mat });
            TestFolder::exec(session().bloc, u"INSERT INTO Fbloc VALUES ('ABSENCE', ?)"_s, { mat });
        }
    }
    // Rows of the employee in Fpers, Fpaye, Fbul and Fbloc.
    std::vector<size_t> counts(const QString& mat)
    {
        return { rows(session().pers, u"SELECT * FROM Fpers WHERE Mat=?"_s, { mat }).size(),
            rows(session().paye, u"SELECT * FROM Fpaye WHERE Mat=?"_s, { mat }).size(),
            rows(session().bul, u"SELECT * FROM Fbul WHERE Mat=?"_s, { mat }).size(),
            rows(session().bloc, u"SELECT * FROM Fbloc WHERE Mat=?"_s, { mat }).size() };
    }
};

TEST_F(DeleteTest, ConfirmedDeleteRemovesTheEmployeeAndHisPayButKeepsHisBlockedPay)
{
    // The queued yes answers the confirmation question that removeEmployee asks.
    folder.dialogs.answerNext(true);
    EXPECT_TRUE(removeEmployee(session(), u"E01"_s));
    ASSERT_EQ(folder.dialogs.entries().size(), 1u);
    EXPECT_TRUE(folder.dialogs.entries()[0].question);
    EXPECT_EQ(folder.dialogs.lastTitle(), u"Confirmation"_s);
    EXPECT_EQ(folder.dialogs.lastText(),
        u"ATTENTION! Si vous supprimez ce salarié, même sa paye sera également supprimée. "
        "Etes-vous sûr de vouloir supprimer définitivement cet agent?"_s);
    // E01 loses its Fpers, Fpaye and Fbul rows but keeps its Fbloc row, and E02 is untouched.
    EXPECT_EQ(counts(u"E01"_s), (std::vector<size_t> { 0, 0, 0, 1 }));
    EXPECT_EQ(counts(u"E02"_s), (std::vector<size_t> { 1, 2, 1, 1 }));
}

TEST_F(DeleteTest, DeclinedOrUnknownDeletesNothing)
{
    folder.dialogs.answerNext(false);
    EXPECT_FALSE(removeEmployee(session(), u"E01"_s));
    EXPECT_EQ(counts(u"E01"_s), (std::vector<size_t> { 1, 2, 1, 1 }));

    // A null and an unknown matricule both fail with the same error before any question is asked.
    for (const QString& mat : { QString(), u"E99"_s }) {
        folder.dialogs.clear();
        EXPECT_FALSE(removeEmployee(session(), mat));
        ASSERT_EQ(folder.dialogs.entries().size(), 1u); // no question asked
        EXPECT_EQ(folder.dialogs.lastTitle(), u"Erreur"_s);
        EXPECT_EQ(folder.dialogs.lastText(), u"Matricule introuvable ! "_s);
    }
    EXPECT_EQ(counts(u"E02"_s), (std::vector<size_t> { 1, 2, 1, 1 }));
}

// February 2023 is written as an earlier month holding a copy of E01's row. Removing E01 in the
// open period leaves that copy in 2023/M02/pers.db, which is opened directly to check it.
TEST_F(DeleteTest, EarlierMonthsKeepTheEmployee)
{
    QString error;
    ASSERT_TRUE(datagen::writePeriod(folder.root(), 2023, 2, 20, 173, &error));
    ASSERT_TRUE(datagen::addEmployees(folder.root(), 2023, 2,
        { TestFolder::rows(session().pers, u"SELECT * FROM Fpers WHERE Mat='E01'"_s)[0] }, &error))
        << error.toStdString();
    folder.dialogs.answerNext(true);
    ASSERT_TRUE(removeEmployee(session(), u"E01"_s));
    Store february(u"pers.db"_s);
    ASSERT_TRUE(february.open(folder.path(u"2023/M02/pers.db"_s)));
    EXPECT_EQ(rows(february, u"SELECT Mat FROM Fpers"_s), (Rows { { u"E01"_s } }));
}

class ListsTest : public PersonnelTest {
protected:
    void SetUp() override
    {
        // Matricules compare as text, giving 002, 10, 9. Sorting by surname then first names gives
        // AMRANI RACHID, BENALI AMINE, BENALI ZOHRA, that is 10, 002, 9.
        PersonnelTest::SetUp();
        // Matricules and names out of order; "10" sorts before "9" as text.
        const std::tuple<QString, QString, QString> staff[] = {
            { u"9"_s, u"BENALI"_s, u"ZOHRA"_s },
            { u"10"_s, u"AMRANI"_s, u"RACHID"_s },
            { u"002"_s, u"BENALI"_s, u"AMINE"_s },
        };
        for (const auto& [mat, nom, prenom] : staff)
            folder.addEmployee(mat, nom, prenom, u"3000000"_s);
    }
    // Collects column c of every row, top to bottom.
    static QStringList column(const ReportTable& table, size_t c)
    {
        QStringList values;
        for (size_t r = 0; r < table.rows.size(); ++r)
            values << table.text(r, c);
        return values;
    }
};

TEST_F(ListsTest, EveryListFollowsItsSortOrder)
{
    const QStringList byMatricule { u"002"_s, u"10"_s, u"9"_s };
    const QStringList byName { u"10"_s, u"002"_s, u"9"_s };
    EXPECT_EQ(column(employeeChoices(session(), EmployeeOrder::ByMatricule), 0), byMatricule);
    EXPECT_EQ(column(employeeChoices(session(), EmployeeOrder::ByName), 0), byName);
    EXPECT_EQ(column(personnelList(session(), EmployeeOrder::ByMatricule), 0), byMatricule);
    EXPECT_EQ(column(personnelList(session(), EmployeeOrder::ByName), 0), byName);
    const ReportTable picker = employeePickerList(session());
    EXPECT_EQ(column(picker, 0), byName);
    EXPECT_EQ(column(picker, 1), (QStringList { u"AMRANI"_s, u"BENALI"_s, u"BENALI"_s }));
    EXPECT_EQ(column(picker, 2), (QStringList { u"RACHID"_s, u"AMINE"_s, u"ZOHRA"_s }));
    EXPECT_EQ(column(employeeChoices(session(), EmployeeOrder::ByName), 1),
        (QStringList { u"AMRANI RACHID"_s, u"BENALI AMINE"_s, u"BENALI ZOHRA"_s }));
}

TEST_F(ListsTest, PersonnelListJoinsClassAndStepAndFamilyAndChildren)
{
    // The padded values show the list trims surname, entry date and function. It joins class and
    // step as "20/10" and family code and children as "M2". In matricule order, "9" is row 2.
    TestFolder::exec(session().pers,
        u"UPDATE Fpers SET Nom=?, DateEnt=?, Fonc=?, Clas=?, Ech=?, Sf=?, Enf=?, Numss=? WHERE Mat='9'"_s,
        { u" BENALI "_s, u" 01/09/2005"_s, u"DIRECTEUR "_s, u"20"_s, u"10"_s, u"M"_s, u"2"_s,
            u"7201"_s });
    const ReportTable table = personnelList(session(), EmployeeOrder::ByMatricule);
    EXPECT_EQ(table.rows[2].cells.size(), 7u);
    EXPECT_EQ(column(table, 0).last(), u"9"_s);
    QStringList last;
    for (const ReportCell& cell : table.rows[2].cells)
        last << cell.text;
    EXPECT_EQ(last,
        (QStringList { u"9"_s, u"BENALI ZOHRA"_s, u"01/09/2005"_s, u"DIRECTEUR"_s, u"20/10"_s,
            u"M2"_s, u"7201"_s }));
    // The fixture's defaults: "x" class, "0" step, single without children.
    EXPECT_EQ(table.text(0, 4), u"x/0"_s);
    EXPECT_EQ(table.text(0, 5), u"C0"_s);

    const std::vector<std::pair<QString, int>> titles = {
        { u"Matricule"_s, 60 },
        { u" Nom et Prénoms "_s, 200 },
        { u" Date d'entrée "_s, 100 },
        { u" Fonction "_s, 150 },
        { u" Cat./Sec./Ech."_s, 100 },
        { u" Sit.Fam."_s, 70 },
        { u" N° séc.sociale"_s, 100 },
    };
    ASSERT_EQ(table.columns.size(), titles.size());
    for (size_t i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(table.columns[i].title, titles[i].first);
        EXPECT_EQ(table.columns[i].width, titles[i].second);
        // Only the entry-date column is centred; every other column is left-aligned.
        EXPECT_EQ(table.columns[i].align, i == 2 ? Align::Centre : Align::Left);
    }
}

} // namespace
