"""A speech server for Orca that says nothing and writes down what it is given.

Orca loads it by module name (its setting speechServerFactory). Each utterance is appended as one
line to the file that KESTU_SPEECH_LOG names; key echo is written as "key: <name>".
"""

import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _instance = None

    @staticmethod
    def getFactoryName():
        return "Recorder"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._instance is None:
            SpeechServer._instance = SpeechServer()
        return SpeechServer._instance

    @staticmethod
    def shutdownActiveServers():
        pass

    def __init__(self):
        super().__init__()
        self._log = open(os.environ["KESTU_SPEECH_LOG"], "a", buffering=1, encoding="utf-8")

    def _record(self, text):
        text = " ".join(str(text).split())
        if text:
            self._log.write(text + "\n")

    def getInfo(self):
        return ["Recorder", "recorder"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._record(text)

    def speakCharacter(self, character, acss=None):
        self._record(character)

    def speakKeyEvent(self, event, acss=None):
        self._record("key: " + event.getKeyName())

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            self._record(context.utterance)

    def shutdown(self):
        self._log.close()
