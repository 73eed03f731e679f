## Desktops and installer

desktop-name = लॉरेंज़ आकर्षक
desktop-generic-name = अराजकता दर्शक
desktop-comment = लॉरेंज़ समीकरणों की एक कक्षा खींचें और उसे तीर कुंजियों से घुमाएँ
desktop-keywords = अराजकता;आकर्षक;तितली;अवकल समीकरण;
metainfo-about = प्राचल r का एक मान दिए जाने पर lorenz लॉरेंज़ समीकरणों का समाकलन करता है और एक कक्षा के 30000 बिंदुओं को अक्षों के साथ एक रंगीन रेखा के रूप में एक समांतर प्रक्षेपण में खींचता है, जिसे तीर कुंजियाँ एक बार में एक अंश घुमाती हैं। R थोड़े खिसकाए गए आरंभ से एक नई कक्षा खींचता है।
metainfo-plotter = हर पिक्सेल को प्रोग्राम का अपना रेखा-आलेखक रखता है, इसलिए एक ही कक्षा हर मशीन पर एक ही चित्र देती है। r = 19.99 से, जहाँ कक्षा एक स्थिर बिंदु पर ठहर जाती है, लॉरेंज़ के अपने 28 और उसकी तितली से होते हुए 150 के पास के आवर्ती चक्रों तक, यह दिखाता है कि तंत्र r के साथ कैसे बदलता है:
metainfo-terminal = यह एक टर्मिनल में शुरू होता है, जो r पूछता है।
metainfo-caption-window = r = 28 पर तितली, आरंभिक दृश्य में
metainfo-caption-r28-edge = दोनों पंख साथ-साथ, तीर कुंजियों से घुमाए गए
metainfo-caption-r99-96 = एक आवर्ती खिड़की: r = 99.96 पर एक बंद चक्र
metainfo-preset-19-99 = एक पंख के केंद्र के स्थिर बिंदु पर ठहर जाती है
metainfo-preset-24-74 = अराजकता शुरू होती है: कक्षा अब नहीं ठहरती और दोनों पंख भर देती है
metainfo-preset-28 = लॉरेंज़ का अपना मान: तितली, अराजक, कभी न दोहराने वाली
metainfo-preset-99-96 = एक आवर्ती खिड़की: एक बंद चक्र, एक पंख के चारों ओर एक बार और दूसरे के चारों ओर दो बार
metainfo-preset-150 = हर ओर दो फंदों वाला एक सममित चक्र

installer-welcome = यह { $name } { $version } स्थापित करता है, जो लॉरेंज़ आकर्षक का एक इंटरैक्टिव दर्शक है, केवल आपके लिए या इस कंप्यूटर पर सभी के लिए।
installer-welcome-next = जारी रखने के लिए आगे पर क्लिक करें।
installer-mode-top = चुनें कि आप { $name } को केवल अपने लिए स्थापित करना चाहते हैं या इस कंप्यूटर के सभी उपयोगकर्ताओं के लिए।
installer-all-users = इस कंप्यूटर का उपयोग करने वाले सभी के लिए स्थापित करें (&A)
installer-current-user = केवल मेरे लिए स्थापित करें (&M)
installer-run = { $name } चलाएँ
installer-desktop-shortcut = डेस्कटॉप शॉर्टकट बनाएँ (&D)
installer-usage = उपयोग
installer-usage-folder = फ़ोल्डर
installer-switch-silent = मौन: स्थापित होने पर स्थिति 0, कुछ न बदलने पर 2
installer-switch-current-user = केवल आपके लिए, आपके अपने प्रोग्राम फ़ोल्डर में
installer-switch-all-users = सभी के लिए, Program Files के अंतर्गत (व्यवस्थापक के रूप में)
installer-switch-replace-other = मौन: पहले दूसरे विकल्प के लिए स्थापित { $name } हटाएँ
installer-switch-allow-older = मौन: नए संस्करण के ऊपर स्थापित करें
installer-switch-folder = फ़ोल्डर: पंक्ति में अंत में, बिना उद्धरण चिह्नों के
installer-switch-help = यह पाठ
installer-un-switch-silent = मौन: हटाए जाने पर स्थिति 0, कुछ न बदलने पर 2
installer-un-switch-mode = केवल आपके लिए की गई स्थापना; /AllUsers: सभी के लिए
installer-un-deployment = परिनियोजन उपकरण ऐप्स और सुविधाएँ में प्रविष्टि का QuietUninstallString चलाते हैं, जो अनइंस्टॉल की प्रतीक्षा करता है और उसकी स्थिति लौटाता है।
installer-busy = { $name } का कोई दूसरा इंस्टॉलर या अनइंस्टॉलर चल रहा है: कुछ नहीं बदला गया। उसके समाप्त होने पर फिर से प्रयास करें।
installer-not-switch = { $switch } इस प्रोग्राम का स्विच नहीं है: कुछ नहीं बदला गया।
installer-both-modes = /CurrentUser और /AllUsers दोनों माँगते हैं: इनमें से एक दें। कुछ नहीं बदला गया।
installer-folder-last = /D= अंत में आना चाहिए: उसके बाद जो आता है वह फ़ोल्डर के रूप में पढ़ा जाता है, { $given }। कुछ नहीं बदला गया।
installer-in-use = { $file } उपयोग में है: { $name } या उसकी कंसोल विंडो खुली है।
installer-in-use-retry = उसे बंद करें, फिर पुनः प्रयास पर क्लिक करें; रद्द करें कुछ नहीं बदलता।
installer-in-use-refused = { $file } उपयोग में है: कुछ नहीं बदला गया
installer-no-marker = { $folder } में उसका नाम बताने वाली कोई { $marker } नहीं है, इसलिए वहाँ कुछ भी { $name } का होना ज्ञात नहीं: कुछ नहीं हटाया गया।
installer-folder-gone = { $folder } अब नहीं है: उसके शॉर्टकट और उसकी प्रविष्टि हटाए जा रहे हैं।
installer-not-removed = { $file } हटाया नहीं जा सका
installer-for-you = केवल आप
installer-for-everyone = सभी
installer-removing = { $whom } के लिए { $name } को { $folder } से हटाया जा रहा है
installer-remove-failed = { $whom } के लिए { $name } को { $folder } से हटाया नहीं जा सका: { $why }
installer-other-mode-silent = { $name } { $whom } के लिए { $other } में स्थापित है: /ReplaceOther पहले उसे हटाता है। कुछ नहीं बदला गया।
installer-newer-silent = { $name } { $installed } स्थापित है, जो { $version } से नया है: /AllowOlder इसे उसके ऊपर स्थापित करता है। कुछ नहीं बदला गया।
installer-other-mode = { $name } पहले से { $whom } के लिए { $other } में स्थापित है। एक स्थापना पर्याप्त है: क्या पहले उसे हटाएँ?
installer-other-mode-no = नहीं से कुछ नहीं बदलता: इसके बजाय { $whom } के लिए स्थापित करने हेतु पीछे पर क्लिक करें।
installer-newer = { $name } { $installed } स्थापित है, जो इस { $version } से नया है। क्या उसके ऊपर { $version } स्थापित करें?
installer-same-names = { $folder } में { $files } हैं पर { $name } की कोई स्थापना नहीं (उसका नाम बताने वाली कोई { $marker } नहीं): { $name } आपकी किसी फ़ाइल को अधिलेखित नहीं करता, इसलिए कुछ नहीं बदला गया। कोई दूसरा फ़ोल्डर चुनें, या उन फ़ाइलों को हटा कर कहीं और रखें।
installer-occupied = { $folder } में पहले से दूसरी फ़ाइलें हैं। { $name } के लिए कोई खाली या नया फ़ोल्डर चुनें।
installer-not-whole = { $folder } पूरा पथ नहीं है: उसकी ड्राइव सहित कोई फ़ोल्डर चुनें, जैसे C:\Tools\{ $name }।
installer-no-drive = { $folder } का उपयोग नहीं किया जा सकता: कोई ड्राइव { $drive } नहीं है।
installer-too-long = { $folder } { $length } वर्ण लंबा है: { $name } और उसका अनइंस्टॉलर केवल अधिकतम { $max } वर्णों के फ़ोल्डर से शुरू होते हैं। कोई छोटा फ़ोल्डर चुनें।
installer-percent = { $folder } में एक से अधिक % है, जिसे Windows की कमांड लाइन एक चर के रूप में पढ़ती है। अधिकतम एक वाला फ़ोल्डर चुनें।
installer-is-file = { $folder } बनाया नहीं जा सकता: { $part } एक फ़ाइल है।
installer-not-writable = { $folder } का उपयोग नहीं किया जा सकता: { $part } में लिखा नहीं जा सकता।
installer-foreign-link = { $shortcut } आपका अपना शॉर्टकट है, { $name } का नहीं, और { $name } आपकी किसी फ़ाइल को अधिलेखित नहीं करता: कुछ नहीं बदला गया। उसका नाम बदलें या उसे हटाएँ, फिर दोबारा स्थापित करें।
installer-own-folder = { $chosen } में पहले से दूसरी फ़ाइलें हैं, जिन्हें { $name } नहीं छूता: यह अपने अलग फ़ोल्डर { $folder } में जाता है।
installer-own-folder-next = आगे बढ़ने के लिए स्थापित करें पर क्लिक करें, या कोई दूसरा फ़ोल्डर चुनें।
installer-move = { $name } { $old } में स्थापित है। क्या इसे { $folder } में ले जाएँ?
installer-move-no = नहीं से कुछ नहीं बदलता: इसे वहीं रखने के लिए { $old } चुनें।
installer-desktop-kept = { $shortcut } आपका अपना शॉर्टकट है, जिसे { $name } जैसा है वैसा छोड़ता है: कोई डेस्कटॉप शॉर्टकट नहीं बनाया गया।
installer-moving = { $name } को { $folder } से { $to } में ले जाया जा रहा है
installer-un-not-installed = { $folder } ऐसा फ़ोल्डर नहीं है जहाँ { $name } स्थापित है: कुछ नहीं हटाया गया।
installer-un-in-place = अनइंस्टॉलर { $folder } से चलते समय (_?=) वहाँ से अपनी ही फ़ाइल नहीं हटा सकता: इसके बजाय ऐप्स और सुविधाएँ में { $name } की प्रविष्टि का QuietUninstallString चलाएँ। कुछ नहीं हटाया गया।
installer-un-no-marker = { $folder } ऐसा फ़ोल्डर नहीं है जहाँ { $name } स्थापित है (उसमें उसका नाम बताने वाली कोई { $marker } नहीं है): कुछ नहीं हटाया गया।
