<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small German translation: overrides three texts by key, the rest stay English. -->
<TS version="2.1" language="de_DE">
<context>
    <name>Fundlark</name>
    <message id="Locales.kMenuFileText">
        <source>&amp;File</source>
        <translation>&amp;Ablage</translation>
    </message>
    <message id="Locales.kCurrentLanguage">
        <source>Default</source>
        <translation>Deutsch</translation>
    </message>
    <message id="Locales.kAlertSaveChangesInformation">
        <source>If you don’t save, your changes will be lost.</source>
        <translation>Ohne Sichern gehen die Änderungen an „%1“ verloren.</translation>
    </message>
</context>
</TS>
