// zorek-jet-reader FILE TABLE...
//
// Sends the named tables of a Jet file to standard output in the form the
// migration reads back. It runs apart from the program that asked, so a file that
// makes mdbtools crash or hang ends only this process.
#include "store/JetTablesWire.h"

#include <QString>
#include <QStringList>

#include <iostream>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: zorek-jet-reader FILE TABLE...\n"
                     "(run by zorek and zorek-admin to migrate an older installation's file)\n";
        return 2;
    }
    QStringList tables;
    for (int i = 2; i < argc; ++i) {
        tables.append(QString::fromUtf8(argv[i]));
    }
    zorek::SendJetTables(STDOUT_FILENO, QByteArray(argv[1]), tables);
    return 0;
}
